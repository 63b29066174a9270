#pragma once

#include "engine/screen.h"
#include "match_ui/ending/level_bar.h"

// The end screen: the result, the two teams, and what a paid match has brought.
class GameEndUI : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match screen")
  // The seat panels, by screen seat.
  VIEW_STATE(QVariantList, players)
  VIEW_PART(LevelBar, levelBar)
  VIEW_STATE(bool, won)
  VIEW_STATE(bool, spectating)
  VIEW_STATE(bool, paid)
  VIEW_STATE(QString, enemyKills)
  VIEW_STATE(QString, friendlyKills)
  VIEW_STATE(double, gold)
  VIEW_STATE(bool, goldRevealed)
  VIEW_STATE(bool, offersAd)

 public:
  // The box that opens over the screen once an advert has paid out.
  enum class Box { Away, Coming, Closed, Open };
  Q_ENUM(Box)
  VIEW_STATE(Box, box, Box::Away)
  VIEW_STATE(double, boxCoins)

 public:
  struct Result {
    bool won = false;
    VoidCallback watchAdCallback;
    VoidCallback continueCallback;
    int enemyKills = 0;
    int friendlyKills = 0;
    qint64 gold = 0;
    bool spectating = false;
  };

  explicit GameEndUI(const QVariantList& seatPanels);

  void ShowEndScreen(Result result);
  void AfterRewarded(int rewardValue);

  Q_INVOKABLE void WatchAd();
  Q_INVOKABLE void Continue() { result_.continueCallback(); }

 private:
  Routine Present();
  Routine OpenBox(int rewardValue);

  Result result_;
};
