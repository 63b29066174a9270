#include "base/social/chat_records.h"
#include "engine/clock.h"
#include "framework/panels/level_parents.h"
#include "menu/home/home_panel.h"
#include "menu/locks/features.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/sample_menu.h"

GALLERY(Home) {
  UseSampleMenu(7);
  LoadMenu(pilot);
  const NewThreadMessage message{
      .Message = "Anyone up for a match tonight after dinner? We need a fourth player",
      .DisplayName = "Huda",
      .FontColor = 2};
  LevelOneParent::Get<HomePanel>()->NewChatUISystem_OnPublicLastMessageUpdated(&message);
}

GALLERY(HomeGuided) {
  UseSampleMenu(1);
  LoadMenu(pilot);
}

// The side menu stays shut until the first match, and says so.
GALLERY(HomeGuidedMenuTapped) {
  UseSampleMenu(1);
  LoadMenu(pilot);
  pilot.Tap("MenuButton");
  pilot.Advance(0.5);
}

GALLERY(HomeNewlyUnlocked) {
  UseSampleMenu(3);
  PelmoraPlayer::MiniProfile().DisplayName = QString("Abdulrahman ").repeated(5);
  NewFeatures::Announce(2, 3);
  LoadMenu(pilot);
}

GALLERY(HomeOtherTab) {
  UseSampleMenu(7);
  LoadMenu(pilot);
  pilot.WaitAndTap("StoreTab");
}

// The rooms that are coming soon, each with a picture of its own.
static const bool kGalleryHasComingSoon = [] {
  for (const QString tab : {"Exchange"}) {
    Gallery::Add("HomeComingSoon" + tab, [tab](Pilot& pilot) {
      UseSampleMenu(7);
      LoadMenu(pilot);
      pilot.Tap(tab + "Tab");
    });
  }
  return true;
}();

GALLERY(HomeScrollingTitles) { Gallery::ShowSheet(pilot, "ScrollingTitlesSheet"); }

GALLERY(HomeLandscape) {
  pilot.app().stage().resize(pilot.app().stage().size().transposed());
  UseSampleMenu(7);
  LoadMenu(pilot);
}

// The notice of a maintenance, which names its day and hour in the screen's language.
GALLERY(HomeMaintenanceNotice) {
  GameData& catalogue = UseSampleMenu(7);
  const qint64 start = Clock::UnixMs() + 3 * 3'600'000;
  catalogue.ScheduledMaintenance = {JDateTime(Clock::UnixMs() - 60'000), JDateTime(start), "0.0",
                                    "99.0"};
  LoadMenu(pilot);
  pilot.Advance(2);
}
