/*
 * Registers pictures of the match lobbies, from choosing a table to inviting a partner, searching
 * and seeing the teams. The steps build on one another: SignedIn launches the app and hands over a
 * lobby, and later helpers call earlier ones and tap on from where those stopped. Most are
 * registered twice through AddUprightAndOnItsSide, upright and in landscape, while the last few
 * entries stand alone.
 */
#include "account/player/pelmora_player.h"
#include "base/catalogue/game_data.h"
#include "framework/panels/level_parents.h"
#include "room/lobby/lobbies.h"
#include "room/lobby/waiting_for_players_panel.h"
#include "server/server.h"
#include "social/friend_list/friend_list_section.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/sample_friends.h"
#include "tools/pilot/signed_in.h"

namespace {

// The lobby is returned without being shown, so that a caller can prepare it first, as
// StartOnboarding does.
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
  // Each tap opens the way to the next, so the order matters and each name is waited for.
  for (const char* name : {"FirstBasic", "Tier0", "ContinueButton"}) pilot.WaitAndTap(name);
}

void ShowTiers(Pilot& pilot) { SignedIn<CompetitiveLobby>(pilot).Show(); }

void ShowSecondStep(Pilot& pilot) {
  ShowTiers(pilot);
  pilot.WaitAndTap("Tier0");
}

// Friends online beside the chosen table, to invite one as partner: `count` friends, every third
// one online.
void ShowFriendsToInvite(Pilot& pilot, int count) {
  auto& lobby = SignedIn<CompetitiveLobby>(pilot);
  SeedFriends(*pilot.app().local_server(), count, [](int i) {
    return i == 3 ? QString("عبد الرحمن بن خالد آل سعود") : QString("Friend %1").arg(i);
  });
  // The friends are seeded, fetched and given two seconds before the lobby is shown, so that it
  // opens with them known.
  FriendListSection::Instance()->FetchFriendList();
  pilot.Advance(2);
  lobby.Show();
  pilot.WaitAndTap("Tier0");
  pilot.Advance(1.5);
}

void ShowPartnerFriends(Pilot& pilot) { ShowFriendsToInvite(pilot, 7); }
void ShowNoFriendOnline(Pilot& pilot) { ShowFriendsToInvite(pilot, 0); }

void ShowPartnerInvited(Pilot& pilot) {
  ShowFriendsToInvite(pilot, 7);
  pilot.WaitAndTap("Friend0/InviteButton");
  pilot.Wait("WaitForFriendCanvasGroup");
  pilot.Advance(3);
}

void ShowLimitedTier(Pilot& pilot) {
  // Has to come before SignedIn, which launches the app.
  pilot.app().local_server()->Admin({"config", "EnableOnboardingV2", "false"});
  SignedIn<QuickModeLobby>(pilot).Show();
  pilot.Advance(1);
  pilot.Wheel(pilot.Box("Scroll").center(), -1);
  // Three more turns after the first, four in all, with half a second between them for the cards
  // to move. The box is looked up again each time.
  for (int card = 0; card < 3; ++card) {
    pilot.Advance(0.5);
    pilot.Wheel(pilot.Box("Scroll").center(), -1);
  }
}

void ShowTeams(Pilot& pilot) {
  SearchForFirstMatch(pilot);
  pilot.Wait("Team1");
}

bool AddUprightAndOnItsSide(const QString& name, void (*show)(Pilot&)) {
  Gallery::Add(name, show);
  // Captures the function pointer by value, as the entry runs long after this call has returned.
  // The stage is resized before show launches the app.
  return Gallery::Add(name + "Landscape", [show](Pilot& pilot) {
    pilot.app().stage().resize(1020, 470);
    show(pilot);
  });
}

// Initialising the array is what registers the entries: nine calls give eighteen pictures, such as
// LobbyTeams and LobbyTeamsLandscape.
const bool kAdded[] = {AddUprightAndOnItsSide("LobbyCompetitive", ShowTiers),
                       AddUprightAndOnItsSide("LobbySecondStep", ShowSecondStep),
                       AddUprightAndOnItsSide("LobbyLimitedTier", ShowLimitedTier),
                       AddUprightAndOnItsSide("LobbyOnboarding", StartOnboarding),
                       AddUprightAndOnItsSide("LobbySearching", SearchForFirstMatch),
                       AddUprightAndOnItsSide("LobbyTeams", ShowTeams),
                       AddUprightAndOnItsSide("LobbyPartnerFriends", ShowPartnerFriends),
                       AddUprightAndOnItsSide("LobbyNoFriendOnline", ShowNoFriendOnline),
                       AddUprightAndOnItsSide("LobbyPartnerInvited", ShowPartnerInvited)};

}  // namespace

GALLERY(LobbyLockedMode) {
  ShowTiers(pilot);
  pilot.WaitAndTap("ComplexToggle");
}

GALLERY(LobbyOnlineFriends) { Gallery::ShowSheet(pilot, "OnlineFriendsSheet"); }

// The friend said no to being partners, and the table is the player's own again.
GALLERY(LobbyPartnerRefused) {
  ShowPartnerInvited(pilot);
  // The inviting player's id comes first and the invited friend's second, so the path can be built
  // only after signing in.
  const std::string handshake = "Game-Invites/Competitive/" +
                                PelmoraPlayer::GetUserId().toStdString() + "_friends-tab-0/Status";
  pilot.app().local_server()->Admin({"set", handshake, "2"});
  pilot.Until([&] { return !pilot.Sees("WaitForFriendCanvasGroup"); }, "the refusal");
  pilot.Advance(0.5);
}
