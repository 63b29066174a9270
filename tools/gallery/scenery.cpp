// The board themes, the characters' emotes, the match notices and the marbles' effects.

#include "app/catalogue/tier.h"
#include "app/game_statics.h"
#include "economy/unlockables.h"
#include "engine/device.h"
#include "match_ui/themes/theme_spawner.h"
#include "tools/gallery/gallery.h"

namespace {

void ShowTheme(int position) {
  auto tier = std::make_shared<Tier>();
  tier->ThemeId = GameStatics::AllData().Battlegrounds.at(position).Id;
  GameStatics::SelectedTier = tier;
  World::Scene()->Add<ThemeSpawner>()->PlaceBoard({235, 480}, 0.95);
}

const bool kHasThemes = [] {
  int position = 0;
  for (const QString name : {"Normal", "Desert", "Candy", "Football", "Pirate", "Jungle", "Sky", "Galaxy",
                           "Neon", "ThemePark", "Steam", "Fire", "Ouija", "Blood", "Glitch"}) {
    Gallery::Add("Theme" + name, [at = position++](Pilot&) { ShowTheme(at); });
  }
  return true;
}();

}  // namespace
