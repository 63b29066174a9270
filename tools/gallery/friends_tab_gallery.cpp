/*
 * Registers pictures of the friends tab: its list, requests and search, each also empty, busy or
 * failed. OpenFriends signs in a guest on the local server, writes friends and requests there,
 * fetches the list and taps through the profile to the tab. Entries then drive the search or set
 * the state flags by hand. The sign-in comes before the requests are written, because their path
 * is that of the local player.
 */
#include "account/player/pelmora_player.h"
#include "framework/panels/level_parents.h"
#include "server/server.h"
#include "social/friend_list/friends_tab.h"
#include "social/friends/friend_requests_manager.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/sample_friends.h"
#include "tools/pilot/signed_in.h"

namespace {

// Names the friend at index `i`. Indexes 1, 2 and 4 return early, so the empty strings in the list
// only hold places: 3 gives "Omar Haddad", and 9, past the end, gives "Friend 9".
QString LongName(int i) {
  // Three repeats make 66 characters, cut to 60.
  if (i == 1) return QString("Abdulrahman Alexander ").repeated(3).left(60);
  if (i == 2) return QString("عبد الرحمن بن سليمان ").repeated(3).left(60);
  // Markup in a name shows whether the list draws it as plain text.
  if (i == 4) return "<b>Huda</b> & <color=#ff0000>";
  static const QStringList names = {"Layla", "",       "",     "Omar Haddad", "",
                                    "سارة",  "Yousef", "Mona", "Khalid"};
  return names.value(i, QString("Friend %1").arg(i));
}

// A guest with `friends` friends on the server (and `requests` from seeded players), in the
// friends tab on page `tab`.
FriendsTab* OpenFriends(Pilot& pilot, int friends, int tab = FriendsTab::Friends,
                        const std::string& requests = "") {
  server::Server& local = *pilot.app().local_server();
  local.Admin({"config", "EnableOnboardingV2", "false"});
  pilot.app().Launch();
  SignInAsGuest(pilot, "Sami");
  if (friends) SeedFriends(local, friends, LongName);
  if (!requests.empty()) {
    local.Admin({"set",
                 (PelmoraPlayer::LocalPlayerDataPath() + "ProfileData/FriendsRequests/Requests")
                     .toStdString(),
                 requests});
  }
  // The friends were written on the server after the sign-in, so the list is fetched again.
  FriendListSection::Instance()->FetchFriendList();
  pilot.WaitAndTap("ProfileButton");
  pilot.WaitAndTap("ProfilePage/ProfileButton");
  auto* panel = LevelTwoParent::Get<FriendsTab>();
  pilot.Until([] { return !FriendListSection::Instance()->loading(); }, "the friends");
  if (tab != FriendsTab::Friends) panel->SwitchTabs(tab);
  pilot.Advance(1.5);
  return panel;
}

std::string SomeRequests() {
  // FriendsTabProfileMark waits for exactly three requests, so its number has to change along with
  // this list.
  return R"({"pelmora-seed-03": {"DateCreated": {"value": 0}},
             "pelmora-seed-04": {"DateCreated": {"value": 0}},
             "pelmora-seed-05": {"DateCreated": {"value": 0}}})";
}

}  // namespace

GALLERY(FriendsTabList) { OpenFriends(pilot, 9); }

GALLERY(FriendsTabEmpty) { OpenFriends(pilot, 0); }

GALLERY(FriendsTabLoading) {
  OpenFriends(pilot, 0);
  // OpenFriends has waited for loading to end, so the flag is raised again by hand and no fetch is
  // there to lower it.
  FriendListSection::Instance()->set_loading(true);
  pilot.Advance(0.5);
}

GALLERY(FriendsTabFailed) {
  OpenFriends(pilot, 0);
  FriendListSection::Instance()->set_failed(true);
  pilot.Advance(0.5);
}

GALLERY(FriendsTabRequests) { OpenFriends(pilot, 2, FriendsTab::Requests, SomeRequests()); }

GALLERY(FriendsTabNoRequests) { OpenFriends(pilot, 2, FriendsTab::Requests); }

GALLERY(FriendsTabSearch) { OpenFriends(pilot, 0, FriendsTab::Search); }

GALLERY(FriendsTabFound) {
  OpenFriends(pilot, 0, FriendsTab::Search);
  pilot.WaitAndTap("SearchInputField");
  // Goes through the input field, while FriendsTabNotFound calls FindPlayer directly.
  pilot.Type("411234567");
  pilot.Until([] { return !LevelTwoParent::Get<FriendsTab>()->search()->Loading(); }, "the search");
  pilot.Advance(1);
}

GALLERY(FriendsTabNotFound) {
  FriendsTab* panel = OpenFriends(pilot, 0, FriendsTab::Search);
  panel->search()->FindPlayer("999999999");
  pilot.Until([panel] { return !panel->search()->Loading(); }, "the search");
  pilot.Advance(1);
}

GALLERY(FriendsTabSearching) {
  FriendsTab* panel = OpenFriends(pilot, 0, FriendsTab::Search);
  panel->search()->set_Loading(true);
  pilot.Advance(0.5);
}

// The own profile while requests wait: its friends button carries the mark.
GALLERY(FriendsTabProfileMark) {
  // Repeats the first steps of OpenFriends, which would go on into the tab, while this picture
  // stays on the profile.
  server::Server& local = *pilot.app().local_server();
  local.Admin({"config", "EnableOnboardingV2", "false"});
  pilot.app().Launch();
  SignInAsGuest(pilot, "Sami");
  local.Admin({"set",
               (PelmoraPlayer::LocalPlayerDataPath() + "ProfileData/FriendsRequests/Requests")
                   .toStdString(),
               SomeRequests()});
  // The requests have to be with the manager before the profile opens.
  pilot.Until([] { return FriendRequestsManager::Instance()->Requests.size() == 3; },
              "the requests");
  pilot.WaitAndTap("ProfileButton");
  pilot.Advance(1.5);
}
