/*
 * Runs the steps before a training match as a chain of callbacks: the audio ad step, the loading
 * overlay, an interstitial, then the match itself. Each step starts from the callback of the one
 * before, so the setup is captured by value and outlives the caller's reference.
 */
#include "menu/home/training_match.h"

#include "app/online_manager.h"
#include "economy/ads/mediation_advertisments_base.h"
#include "economy/audio_ads/audio_mob_manager.h"
#include "framework/panels/over_scenes_element.h"
#include "framework/text/translation.h"

namespace {

// The event is logged at the end of the chain, so a start that never gets here is not counted.
void GoToOffline(const MatchSetup& setup) {
  OnlineManager::LogEvent("Game_Started", "Type", "Training");
  StartMatch(setup);
}

}  // namespace

void TrainingMatch::Start(bool complexMode) {
  Start(MatchSetup::Training(complexMode, /*offline=*/false));
}

void TrainingMatch::Start(const MatchSetup& setup) {
  AudioMobManager::BeforeStopping(
      {AppOwner(), [setup] {
         const auto afterAdvert = [setup] {
           Ads::Instance()->ShowInterstitial({AppOwner(), [setup] { GoToOffline(setup); }});
         };
         OverScenesElement::Instance()->ShowLoading({AppOwner(), afterAdvert},
                                                    Translation::Get("Preparing-Game"));
       }});
}
