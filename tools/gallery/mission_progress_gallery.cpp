#include "menu/notifications/mission_progress_popup.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/sample_menu.h"

// The sample notices over the menu: the first one's bar has filled.
GALLERY(MissionProgress) {
  UseSampleMenu(7);
  LoadMenu(pilot);
  MissionProgressPopup::Instance()->TEST();
  pilot.Advance(0.9);
  Gallery::ShootAtOnce();
}

// A completed mission with the longest title: its reward has popped.
GALLERY(MissionProgressReward) {
  UseSampleMenu(7);
  LoadMenu(pilot);
  MissionProgressPopup::Instance()->Enqueue(
      {"events/prize_wheel", "ruiner", 100, 400, 400, true, 12500, "gems", {}, {}});
  pilot.Advance(1.1);
  Gallery::ShootAtOnce();
}
