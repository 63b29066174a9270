#pragma once

#include "engine/component.h"

// From the end of a match to its end screen: leaving the room, booking the result, and the
// rewarded advert.
class MatchEnding : public Component {
  Q_OBJECT

 public:
  void GameOver(bool hasWon);

 private:
  Routine LeaveRoomAfterFinalActionFlushes();
  // The server books only a result that its room has seen, so a winning move of this device is
  // reported once the room has echoed it.
  Routine ReportAfterFinalActionFlushes(bool won);
  void ReportResult(bool won);
  void OnReportFailed(bool won, int status);
  void GiveUpReport(bool won, int status);
  void WatchAdFor(const QString& rewardId);
  void Claim(const QString& rewardId);

  // Of the paid table that the result is booked for; empty for a match without a fee.
  QString tierId_;
  int _automaticRetryCount = 0;
  // From before the first attempt: one whose reply was lost has already moved the wallet.
  qint64 oldCoins_ = 0;
};
