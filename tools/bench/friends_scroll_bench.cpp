#include "engine/files.h"
#include "framework/panels/level_parents.h"
#include "server/server.h"
#include "social/friend_list/friends_tab.h"
#include "tools/bench/bench.h"
#include "tools/bench/frame_watch.h"
#include "tools/gallery/sample_friends.h"
#include "tools/pilot/signed_in.h"

namespace {

constexpr int kFriends = 200;
// What the menu's frames may cost the main thread, as its own bench holds them to.
constexpr double kMenuFrameMs = 4;

// A player with two hundred friends who flicks their list down to its end and up again.
BENCH(FriendsScroll) {
  Pilot pilot({.data_folder = DataFolder::Path()});
  server::Server& local = *pilot.app().local_server();
  local.Admin({"config", "EnableOnboardingV2", "false"});
  pilot.app().Launch();
  SignInAsGuest(pilot, "Sami");
  SeedFriends(local, kFriends);
  FriendListSection* friends = FriendListSection::Instance();
  friends->FetchFriendList();
  pilot.WaitAndTap("ProfileButton");
  pilot.WaitAndTap("ProfilePage/ProfileButton");
  pilot.Until([friends] { return friends->rows()->count() == kFriends; }, "every friend's row", 30);
  pilot.Advance(2);

  FrameWatch watch(pilot.app().stage());
  for (int round = 0; round < 4; ++round) {
    // The first pass decodes each picture once; the others show what a player meets after.
    if (round == 1) watch.Clear();
    for (const double by :
         {-700.0, -700.0, -700.0, -700.0, -700.0, 700.0, 700.0, 700.0, 700.0, 700.0}) {
      pilot.Drag("FriendList", {0, by});
      pilot.Advance(0.6);
    }
  }
  Bench::AtMost(
      QString::asprintf("friends list of %d scrolled, 99th percentile (median %.2f ms, frame "
                        "length's 99th percentile %.2f ms)",
                        kFriends, Bench::Percentile(watch.milliseconds, 0.5),
                        Bench::Percentile(watch.lengths, 0.99)),
      Bench::Percentile(watch.milliseconds, 0.99), kMenuFrameMs, "ms");
}

}  // namespace
