// The board themes, the characters' emotes, the match notices and the marbles' effects.

#include "app/catalogue/tier.h"
#include "app/game_statics.h"
#include "economy/unlockables.h"
#include "engine/engine.h"
#include "match_ui/animation/panel.h"
#include "match_ui/animation/skeleton_players.h"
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
  for (const QString name :
       {"Normal", "Desert", "Candy", "Football", "Pirate", "Jungle", "Sky", "Galaxy", "Neon",
        "ThemePark", "Steam", "Fire", "Ouija", "Blood", "Glitch"}) {
    Gallery::Add("Theme" + name, [at = position++](Pilot&) { ShowTheme(at); });
  }
  return true;
}();

}  // namespace

GALLERY(Emotes) {
  QStringList rigs;
  for (const CharacterStats& character : GameStatics::AllData().Characters) {
    rigs << character.SpineData.SkeletonDataAsset;
  }
  Gallery::ShowSheet(pilot, "EmotesSheet", {{"characters", rigs}});
  Engine::Advance(0.55);
  Gallery::ShootAtOnce();
}

GALLERY(MarbleEffects) {
  Gallery::ShowSheet(pilot, "MarbleEffectsSheet");
  Engine::Advance(0.4);
  Gallery::ShootAtOnce();
}

GALLERY(AnimatedPanels) {
  Component& scene = *World::Scene();
  auto* notice = scene.AddInactive<NoticePanel>(true);
  notice->In();
  auto* emote = scene.Add<SpineAnimationHandler>();
  emote->Init(GameStatics::AllData().Characters.at(2).SpineData);
  emote->PlayAnimation("Happy", {});
  Gallery::ShowSheet(pilot, "AnimatedPanelsSheet",
                     {{"notice", QVariant::fromValue(notice)},
                      {"shift", QVariant::fromValue(scene.Add<HSVEffect>(HsvSetting{180}))},
                      {"emote", QVariant::fromValue(emote)}});
}
