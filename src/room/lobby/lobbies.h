#pragma once

#include "room/lobby/tier_lobby.h"

// Basic, Complex and Quick Mode at every tier; and a new player's first match, which only looks
// like one of them.
class CompetitiveLobby : public TierLobby {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  CompetitiveLobby() { set_titleKey("Competitive-Lobby"); }

  // Call before `Show`.
  void InitOnboarding() { set_onboarding(true); }
  void EnterGame() override;

 private:
  void OnEnable() override;
  // Or a player who has outgrown the guidance meanwhile would be offered the first match again.
  void OnDisable() override { set_onboarding(false); }
  std::vector<Page> BuildPages() override;
  Routine OnBoardingContinue();
};

// Short matches, by either set of rules.
class QuickModeLobby : public TierLobby {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  QuickModeLobby() { set_titleKey("Quick-Lobby"); }

 private:
  std::vector<Page> BuildPages() override;
};
