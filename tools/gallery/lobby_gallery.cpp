#include "app/catalogue/game_data.h"
#include "app/game_statics.h"
#include "framework/panels/level_parents.h"
#include "room/lobby/lobbies.h"
#include "room/lobby/waiting_for_players_panel.h"
#include "server/server.h"
#include "tools/gallery/gallery.h"
#include "tools/pilot/signed_in.h"

namespace {

template <class Lobby>
Lobby& SignedIn(Pilot& pilot) {
  pilot.app().Launch();
  SignInAsGuest(pilot, "Sami");
  return *LevelTwoParent::Get<Lobby>();
}

void StartOnboarding(Pilot& pilot) {
  auto& lobby = SignedIn<CompetitiveLobby>(pilot);
  lobby.InitOnboarding();
  lobby.Show();
}

void SearchForFirstMatch(Pilot& pilot) {
  StartOnboarding(pilot);
  for (const char* name : {"FirstBasic", "Tier0", "ContinueButton"}) pilot.WaitAndTap(name);
}

}  // namespace

GALLERY(LobbyCompetitive) { SignedIn<CompetitiveLobby>(pilot).Show(); }

GALLERY(LobbyLockedMode) {
  SignedIn<CompetitiveLobby>(pilot).Show();
  pilot.WaitAndTap("ComplexToggle");
}

GALLERY(LobbyLimitedTier) {
  pilot.app().local_server()->Admin({"config", "EnableOnboardingV2", "false"});
  SignedIn<QuickModeLobby>(pilot).Show();
}

GALLERY(LobbySecondStep) {
  SignedIn<CompetitiveLobby>(pilot).Show();
  pilot.WaitAndTap("Tier0");
}

GALLERY(LobbyLandscape) {
  auto& lobby = SignedIn<CompetitiveLobby>(pilot);
  pilot.app().stage().resize(1020, 470);
  lobby.Show();
}

GALLERY(LobbyOnboarding) { StartOnboarding(pilot); }

GALLERY(LobbySearching) { SearchForFirstMatch(pilot); }

GALLERY(LobbyTeams) {
  SearchForFirstMatch(pilot);
  pilot.Wait("Team1");
}
