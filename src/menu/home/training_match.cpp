#include "menu/home/training_match.h"

#include "app/game_statics.h"
#include "app/online_manager.h"
#include "economy/ads/mediation_advertisments_base.h"
#include "engine/scenes.h"
#include "framework/panels/over_scenes_element.h"
#include "framework/text/translation.h"

namespace {

void GoToOffline() {
  GameStatics::SetSpectating(false);
  GameStatics::InGame = true;
  GameStatics::SelectedGameType = GameStatics::GameType::Training;
  GameStatics::ClearTierForOfflineGame();
  OnlineManager::LogEvent("Game_Started", "Type", "Training");
  OverScenesElement::LoadScene(SceneId::Match);
}

}  // namespace

void TrainingMatch::Start(bool complexMode) {
  GameStatics::ComplexMode = complexMode;
  // TODO(economy): first warn of a running audio advert.
  const auto afterAdvert = [] { Ads::Instance()->ShowInterstitial({AppOwner(), GoToOffline}); };
  OverScenesElement::Instance()->ShowLoading({AppOwner(), afterAdvert},
                                             Translation::Get("Preparing-Game"));
}
