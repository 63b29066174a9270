/*
 * Registers pictures of invitations to a match: the popups that receive them, the tester panel,
 * the panel for inviting friends, and the ways in which sending or accepting fails. The plain
 * popups are shown over a seeded menu with an invitation built in memory. The friends' panel and
 * the failures launch the app, sign in a guest and write records to the local server, so that the
 * app meets them as it would in play. Signing in comes before those records, since their paths or
 * contents depend on the player.
 */
#include "account/player/pelmora_player.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "framework/library/game_version.h"
#include "framework/panels/level_parents.h"
#include "room/invites/invite_friend_panel.h"
#include "room/invites/invite_popups.h"
#include "server/server.h"
#include "social/friend_list/friend_list_section.h"
#include "social/game_invites/game_invites_tester.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/sample_friends.h"
#include "tools/gallery/sample_menu.h"
#include "tools/pilot/signed_in.h"

namespace {

// The tier is left unset, because it has to come from the catalogue that ShowPartnerInvitation
// loads.
GameInvitation FromMona(GameInvitation::Type type, bool complex) {
  GameInvitation invitation;
  invitation.Id = 4242;
  invitation.InvitationType = type;
  invitation.IsComplex = complex;
  invitation.SenderId = "gallery-mona";
  invitation.SenderName = "Mona Lisa";
  invitation.AvatarUrl = "1#4#000#3#0#2";
  invitation.RoomName = "gallery-room";
  return invitation;
}

// Taken by value, so that the tier can be filled in without touching the caller's invitation.
void ShowPartnerInvitation(Pilot& pilot, GameInvitation invitation) {
  UseSeededMenu(7);
  LoadMenu(pilot);
  if (!Catalogue::Current->Tiers.empty()) invitation.TierId = Catalogue::Current->Tiers[1].Id;
  LevelThreeParent::Get<GameInvitePanel>()->Show(invitation, {}, {});
  pilot.Advance(4);
}

void ShowFriendlyInvitation(Pilot& pilot, const QString& name) {
  UseSeededMenu(7);
  LoadMenu(pilot);
  LevelThreeParent::Get<FriendlyInvitePop>()->Show("gallery-mona", name, "1#4#000#3#0#2", {});
  pilot.Advance(1.5);
}

}  // namespace

GALLERY(PartnerInvitation) {
  ShowPartnerInvitation(pilot, FromMona(GameInvitation::Type::Competitive, true));
}
GALLERY(PartnerInvitationQuick) {
  ShowPartnerInvitation(pilot, FromMona(GameInvitation::Type::QuickMode, false));
}
GALLERY(FriendlyInvitation) { ShowFriendlyInvitation(pilot, "Mona Lisa"); }
// The tags around the first Arabic word show how the popup treats markup in a player's name, along
// with text that runs from right to left.
GALLERY(FriendlyInvitationLongName) { ShowFriendlyInvitation(pilot, "<b>عبدالرحمن</b>بن خالد"); }

GALLERY(GameInvitesTester) {
  UseSeededMenu(7);
  LoadMenu(pilot);
  auto* tester = World::Scene()->Add<GameInvitesTester>();
  tester->Open();
  tester->userIdInput()->set_text("5c6c0bb746ae9da386d943f756b7");
  // Pointers to members, called in this order on the same tester: the invitation is sent to the id
  // typed above, then accepted.
  for (auto send : {&GameInvitesTester::Send, &GameInvitesTester::Accept}) (tester->*send)();
  pilot.Advance(2);
}

namespace {

void ShowInviteFriends(Pilot& pilot, int count) {
  pilot.app().Launch();
  SignInAsGuest(pilot, "Sami");
  // Friend 3 gets a long Arabic name and the others a name with tags, such as "<b>Friend</b> 1".
  // With a count of 0 the panel has no friends to list.
  SeedFriends(*pilot.app().local_server(), count, [](int i) {
    return i == 3 ? QString("عبد الرحمن بن خالد آل سعود") : QString("<b>Friend</b> %1").arg(i);
  });
  // Fetched after the seeding and given two seconds, so that the friends are known before the
  // panel opens.
  FriendListSection::Instance()->FetchFriendList();
  pilot.Advance(2);
  LevelThreeParent::Get<InviteFriendPanel>()->Show();
  pilot.Advance(1);
}

}  // namespace

GALLERY(InviteFriendPanel) { ShowInviteFriends(pilot, 10); }
GALLERY(InviteFriendPanelEmpty) { ShowInviteFriends(pilot, 0); }

// While the friends' presence is asked for from the match.
GALLERY(InviteFriendPanelLoading) {
  ShowInviteFriends(pilot, 0);
  // Set by hand once the panel is up, since no request from a match is under way here.
  LevelThreeParent::Get<InviteFriendPanel>()->set_loading(true);
  pilot.Advance(0.5);
}

// The friend went into a match after the list was shown, so the invitation is not sent.
GALLERY(InviteFriendPanelFailed) {
  pilot.app().local_server()->Admin({"config", "EnableOnboardingV2", "false"});
  pilot.app().Launch();
  SignInAsGuest(pilot, "Sami");
  // The returned ids are kept because the first is needed below to change that friend's status on
  // the server.
  const std::vector<std::string> friends = SeedFriends(*pilot.app().local_server(), 4);
  FriendListSection::Instance()->FetchFriendList();
  pilot.Advance(2);
  pilot.WaitAndTap("FriendlyButton");
  pilot.WaitAndTap("CreateRoomButton");
  pilot.WaitAndTap("NextButton");
  pilot.Wait("Seat0");
  pilot.WaitAndTap("InviteFriendsButton");
  pilot.Wait("Friend0");
  // Changed after the row has appeared and before its button is tapped: earlier, the list might
  // already show the friend as busy; later, the invitation would have gone out.
  pilot.app().local_server()->Admin(
      {"set", "Users-V2/" + friends[0] + "/ProfileData/OnlineStatus/State", "2"});
  pilot.WaitAndTap("Friend0/InviteButton");
  pilot.Advance(1);
}

namespace {

// A signed-in player in the menu, to whom Mona's invitation comes over the server, and who takes
// it from its popup.
void AcceptFromServer(Pilot& pilot, Json invitation, const QString& popup) {
  pilot.app().local_server()->Admin({"config", "EnableOnboardingV2", "false"});
  pilot.app().Launch();
  SignInAsGuest(pilot, "Sami");
  pilot.Advance(1);
  const std::string uid = PelmoraPlayer::GetUserId().toStdString();
  // Adds what both callers share to the id, type and room or tier they pass; a field given on both
  // sides takes the value from here. The version is the app's own, so the sender counts as playing
  // the same one.
  invitation.update({{"Status", 0},
                     {"SenderName", "Mona Lisa"},
                     {"SenderId", "gallery-mona"},
                     {"SenderOnlineVersion", VL_GameVersion::OnlineVersion.toStdString()}});
  server::Server& local = *pilot.app().local_server();
  // Type 0, the friendly invitation, has no such record. For a partner invitation it is written
  // before the player's inbox, so it is already there when the popup comes up and is accepted.
  if (invitation["InvitationType"] != 0) {
    local.Admin({"set", "Game-Invites/Competitive/gallery-mona_" + uid, invitation.dump()});
  }
  local.Admin({"set", "Game-Invites/" + uid + "/In", Json({{"Value", {invitation}}}).dump()});
  pilot.Wait(popup);
  pilot.WaitAndTap(popup + "/AcceptButton");
}

}  // namespace

// An accepted invitation into a room that has closed meanwhile.
GALLERY(FriendlyInvitationFailed) {
  AcceptFromServer(pilot, {{"Id", 51}, {"InvitationType", 0}, {"RoomName", "gallery-room"}},
                   "FriendlyInvitePop");
  // Waits for whichever of the two buttons turns up first, as either one marks the refusal.
  pilot.Until([&] { return pilot.Sees("RejectButton") || pilot.Sees("SingleButton"); },
              "the room's refusal");
  pilot.Advance(1);
}

// An accepted partner invitation for a table that this app does not know.
GALLERY(PartnerInvitationFailed) {
  // Type 1 makes AcceptFromServer write the handshake record as well as the inbox.
  AcceptFromServer(pilot, {{"Id", 31}, {"InvitationType", 1}, {"TierId", "no_such_tier"}},
                   "GameInvitePanel");
  pilot.Advance(0.5);
}
