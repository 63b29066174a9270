// The board themes, the characters' emotes, the match notices and the marbles' effects.

#include "base/catalogue/tier.h"
#include "engine/engine.h"
#include "game/looks/unlockables.h"
#include "game/match_setup.h"
#include "game/match_statics.h"
#include "match_ui/animation/panel.h"
#include "match_ui/animation/skeleton_players.h"
#include "match_ui/themes/theme_spawner.h"
#include "tools/gallery/gallery.h"

namespace {

// A training match, once the cards are dealt.
void ShowTheme(Pilot& pilot, int position) {
  // The match learns its theme from the tier, where nothing but the theme's id is filled in.
  auto tier = std::make_shared<Tier>();
  // `position` must lie within the shipped battlegrounds, counted from 0.
  tier->ThemeId = Unlockables::Shipped().Battlegrounds.at(position).Id;
  Component& scene = *World::Scene();
  auto* game = scene.Add<GameManager>(MatchSetup{.tier = tier, .offline = true});
  scene.Add<ThemeSpawner>(scene.Add<MatchTable>(game));
  pilot.Advance(3);
}

// In the catalogue's order, which cannot be read before `main` starts.
constexpr const char* kThemes[] = {"Normal", "Desert", "Candy",  "Football", "Pirate",
                                   "Jungle", "Sky",    "Galaxy", "Neon",     "ThemePark",
                                   "Steam",  "Fire",   "Ouija",  "Blood",    "Glitch"};

// The constant exists for its initialiser, which registers the pictures before `main` runs.
// "Desert" at index 1 becomes ThemeDesert and shows battleground 1, so the names must keep the
// battlegrounds' order or a picture bears the wrong name.
const bool kHasThemes = [] {
  for (int i = 0; i < std::ssize(kThemes); ++i) {
    // `i` is captured by value, since the callback runs long after the loop has ended.
    Gallery::Add(QString("Theme") + kThemes[i], [i](Pilot& pilot) { ShowTheme(pilot, i); });
  }
  return true;
}();

}  // namespace

GALLERY(ThemeInLandscape) {
  // The stage gets its size first, so that the match is built at it from the start.
  pilot.app().stage().resize(1020, 470);
  ShowTheme(pilot, 0);
}

GALLERY(ThemeOnTablet) {
  pilot.app().stage().resize(800, 600);
  // Position 4 is Pirate in the list above.
  ShowTheme(pilot, 4);
}

GALLERY(Emotes) {
  QStringList rigs;
  for (const CharacterStats& character : Unlockables::Shipped().Characters) {
    rigs << character.SpineData.SkeletonDataAsset;
  }
  Gallery::ShowSheet(pilot, "EmotesSheet", {{"characters", rigs}});
  // The emotes are in motion, so the picture is shot at once, at a set moment 0.55 seconds on.
  Engine::Advance(0.55);
  Gallery::ShootAtOnce();
}

GALLERY(MarbleEffects) {
  Gallery::ShowSheet(pilot, "MarbleEffectsSheet");
  // As with the emotes, the moment of the shot decides how far the effects have run.
  Engine::Advance(0.4);
  Gallery::ShootAtOnce();
}

GALLERY(AnimatedPanels) {
  Component& scene = *World::Scene();
  auto* notice = scene.AddInactive<NoticePanel>(true);
  notice->In();
  auto* emote = scene.Add<SpineAnimationHandler>();
  // The handler needs its skeleton before it can play by name, and the third character's must have
  // a "Happy" animation.
  emote->Init(Unlockables::Shipped().Characters.at(2).SpineData);
  emote->PlayAnimation("Happy", {});
  Gallery::ShowSheet(pilot, "AnimatedPanelsSheet",
                     {{"notice", QVariant::fromValue(notice)},
                      {"shift", QVariant::fromValue(scene.Add<HSVEffect>(HsvSetting{180}))},
                      {"emote", QVariant::fromValue(emote)}});
}
