/*
 * Fills the avatar category up to sixty items, drags the store page down and up, and holds the
 * 99th percentile of the frame times to 4 ms. The larger catalogue is put in place before the
 * store is opened, and the watch starts after the page has had a second to settle, so opening it
 * is not measured.
 */
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "engine/files.h"
#include "framework/panels/level_parents.h"
#include "server/server.h"
#include "store/tab/store_panel_new.h"
#include "tools/bench/bench.h"
#include "tools/bench/frame_watch.h"
#include "tools/pilot/signed_in.h"

namespace {

constexpr int kItems = 60;

// A player who scrolls a category of sixty avatars down and up again, as fast as a thumb flicks.
BENCH(StoreScroll) {
  Pilot pilot({.data_folder = DataFolder::Path()});
  pilot.app().local_server()->Admin({"config", "EnableOnboardingV2", "false"});
  pilot.app().Launch();
  SignInAsGuest(pilot, "Sami");
  pilot.Advance(5);

  auto crowded = std::make_shared<GameData>(*Catalogue::Current);
  std::vector<Item>& characters = crowded->Items.Characters;
  // Repeats the list from its front, running on into the copies if need be: 25 characters become
  // 60 with `copy` going from 0 to 34. It needs at least one to begin with.
  for (size_t copy = 0; characters.size() < kItems; ++copy) characters.push_back(characters[copy]);
  Catalogue::Current = crowded;
  pilot.WaitAndTap("StoreTab");
  LevelOneParent::Get<StorePanelNew>()->NavToCategory(StorePanelNew::StoreItemGroups::Avatars);
  pilot.Advance(1);

  const FrameWatch watch(pilot.app().stage());
  for (int round = 0; round < 6; ++round) {
    for (const double by : {-600.0, -600.0, -600.0, 600.0, 600.0, 600.0}) {
      pilot.Drag("MainScroll", {0, by});
      pilot.Advance(0.6);
    }
  }
  Bench::AtMost(
      QString::asprintf("store page of %d items scrolled, 99th percentile (median %.2f ms)", kItems,
                        Bench::Percentile(watch.milliseconds, 0.5)),
      Bench::Percentile(watch.milliseconds, 0.99), 4, "ms");
}

}  // namespace
