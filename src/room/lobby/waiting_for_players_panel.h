#pragma once

#include <functional>

#include "framework/panels/hold.h"
#include "framework/panels/level_three_panel.h"

struct Tier;

// The wait for a match: first the search, then the two teams. It has no way to cancel.
class WaitingForPlayersPanel : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A scene adds it")
  VIEW_STATE(QString, boardImage)
  // Each person is {name, avatarUrl, userId, picture, crowned}. These are the player and a partner,
  VIEW_STATE(QVariantList, party)
  // and these the four seats, once they are revealed.
  VIEW_STATE(QVariantList, seats)
  VIEW_STATE(bool, searching)
  VIEW_STATE(int, estimatedSeconds)
  VIEW_STATE(int, elapsedSeconds)

 public:
  void Show(const Tier& tier, const QString& partnerId = {}, const QString& partnerAvatarUrl = {});
  void Hide();
  void HideSearch();
  // Reveals the onboarding's made-up opponents, by seat (the first is the player's).
  void OnboardingHideSearch(const QStringList& names, const QStringList& faces);

 private:
  Routine CountTime();
  Routine ShowTeamVsTeam(std::function<QVariantList()> people);

  Hold lock_;
};
