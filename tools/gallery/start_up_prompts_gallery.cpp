#include "framework/panels/level_parents.h"
#include "menu/home/home_panel.h"
#include "menu/rate_us/rate_us_popup.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/sample_menu.h"

// A winner is asked for a rating; the radar has turned for a second.
GALLERY(StartUpPromptsRateUs) {
  UseSampleMenu(7);
  LoadMenu(pilot);
  LevelThreeParent::Get<RateUsPopup>()->Show();
}

// No season is running when the player asks for the pass.
GALLERY(StartUpPromptsNoSeason) {
  GameData& catalogue = UseSampleMenu(7);
  catalogue.SeasonPasses.clear();
  LoadMenu(pilot);
  LevelOneParent::Get<HomePanel>()->OpenSeasonPass(/*shouldDequeue=*/false);
}
