/*
 * Shows the rewards reveal over the home screen, and reward tiles on a sheet of their own. The
 * reveal pictures call OverHome, then put any special state in place, and call Reveal last. A
 * feature or a box goes in through the panel or the player's stats, with an empty grant.
 */
#include "account/player/pelmora_player.h"
#include "base/catalogue/reward_item.h"
#include "economy/reveal/generic_reward_item.h"
#include "economy/reveal/new_generic_rewards_panel.h"
#include "engine/world.h"
#include "framework/popups/generic_pop_up.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/sample_menu.h"
#include "tools/gallery/sample_player.h"
#include "tools/pilot/pilot.h"

namespace {

// A reveal comes up over the home screen, which the player sees when a reward comes in.
void OverHome(Pilot& pilot) {
  UseSampleMenu(7);
  LoadMenu(pilot);
}

void Reveal(Pilot& pilot, const std::vector<RewardItem>& grant) {
  // The result is dropped; the call is there to have the panel in place before the reward is
  // shown.
  NewGenericRewardsPanel::Instance();
  GenericPopUp::ShowGenericReward({}, ConsumeRewardItems(grant));
  pilot.Advance(0.6);
}

}  // namespace

GALLERY(RevealCurrencies) {
  OverHome(pilot);
  Reveal(pilot, {{"Coins", 12500}, {"Gems", 40}});
}

GALLERY(RevealItem) {
  OverHome(pilot);
  // Puts the starting profile back, which also undoes the 1,330 experience (200 * 7 - 70) that the
  // sample menu set.
  UseSamplePlayer();
  Reveal(pilot, {{"Character_Genie_10", 7}});
}

GALLERY(RevealFeature) {
  OverHome(pilot);
  NewGenericRewardsPanel::Instance()->AddFeature(UnlockedFeature::QuickMode);
  Reveal(pilot, {});
}

GALLERY(RevealBoxes) {
  OverHome(pilot);
  UseSamplePlayer();
  // Comes after UseSamplePlayer, which would replace these stats. An id may repeat, as the normal
  // box does.
  PelmoraPlayer::Stats().RewardedMesteryBoxesIDs = {"Normal_Box", "Legendary_Box", "Normal_Box"};
  Reveal(pilot, {});
}

GALLERY(RevealFrameLevel) {
  OverHome(pilot);
  UseSamplePlayer();
  Reveal(pilot, {{"Frame_Royal_Leveled", -1}});
  // With the 0.6 inside Reveal, the picture is 4.6 seconds in.
  pilot.Advance(4);
}

GALLERY(RevealTiles) {
  std::vector<Reward> rewards = ConsumeRewardItems(std::vector<RewardItem>{
      {"Coins", 12500}, {"Gems", 50}, {"Marble_Gem_4", -1}, {"Cardback_Falcon_4", 7}});
  // Shards and boxes are built directly as rewards and join those made from the reward items
  // above.
  rewards.push_back({.Amount = 5, .RewardType = GenericRewardType::Shards});
  rewards.push_back({.Amount = 2, .RewardType = GenericRewardType::Box, .graphicIndex = 2});
  QVariantList tiles;
  for (const Reward& reward : rewards) {
    auto* named = World::Scene()->Add<GenericRewardItem>();
    auto* brief = World::Scene()->Add<GenericRewardItem>();
    named->SetItem(reward, true);
    brief->SetItemForPreview(reward);
    // Each reward adds two neighbouring tiles, first the named one, then the preview.
    tiles << QVariant::fromValue(named) << QVariant::fromValue(brief);
  }
  Gallery::ShowSheet(pilot, "RewardTilesSheet", {{"tiles", tiles}});
}
