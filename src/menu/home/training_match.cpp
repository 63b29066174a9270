#include "menu/home/training_match.h"

#include "app/online_manager.h"
#include "economy/ads/mediation_advertisments_base.h"
#include "economy/audio_ads/audio_mob_manager.h"
#include "framework/panels/over_scenes_element.h"
#include "framework/text/translation.h"
#include "game/match_setup.h"

namespace {

void GoToOffline(bool complexMode, const std::shared_ptr<const Tier>& tier) {
  OnlineManager::LogEvent("Game_Started", "Type", "Training");
  StartMatch(MatchSetup::Training(complexMode, false, tier));
}

}  // namespace

void TrainingMatch::Start(bool complexMode, std::shared_ptr<const Tier> tier) {
  AudioMobManager::BeforeStopping(
      {AppOwner(), [complexMode, tier] {
         const auto afterAdvert = [complexMode, tier] {
           Ads::Instance()->ShowInterstitial(
               {AppOwner(), [complexMode, tier] { GoToOffline(complexMode, tier); }});
         };
         OverScenesElement::Instance()->ShowLoading({AppOwner(), afterAdvert},
                                                    Translation::Get("Preparing-Game"));
       }});
}
