/*
 * Turns the player's count of boxes into the card's text, bar and flag, and claims the free box
 * from the cloud once that count is high enough. ProgressOf is the one rule behind both the
 * display and the claim, so the two cannot disagree about the same count. A claim raises the
 * loading veil, and either reply lifts it before handing over to BoxReveal.
 */
#include "store/boxes/free_mystery_box.h"

#include <algorithm>

#include "account/player/pelmora_player.h"
#include "app/online_manager.h"
#include "base/catalogue/reward_item.h"
#include "cloud/pelmora_cloud_methods.h"
#include "economy/reveal/new_generic_rewards_panel.h"
#include "economy/rewards.h"
#include "engine/text.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "store/boxes/box_reveal.h"

namespace {

constexpr int kBoxesForFree = 10;
constexpr int kCollectableAbove = 8;

}  // namespace

FreeMysteryBox::Progress FreeMysteryBox::ProgressOf(int boxes) {
  // The text names the next box, not the last one bought: 0 gives 1/10 and 0.1, 8 gives 9/10 and
  // 0.9 but is not collectable, 9 gives 10/10 and 1.0 and is. Higher counts stay there. Widening
  // to qint64 keeps the + 1 from overflowing.
  const qint64 next = std::clamp<qint64>(qint64(boxes) + 1, 1, kBoxesForFree);
  const double value = std::clamp(double(boxes) / kBoxesForFree + 0.1, 0.1, 1.0);
  return {Format("{0}/10", next), value, boxes > kCollectableAbove};
}

FreeMysteryBox::FreeMysteryBox() {
  // The count follows a purchase or a claim once its reveal is over.
  NewGenericRewardsPanel::Closed.Subscribe(this, [this] { UpdateFreeMysteryBoxUI(); });
}

void FreeMysteryBox::UpdateFreeMysteryBoxUI() {
  const Progress shown = ProgressOf(PelmoraPlayer::Stats().CurrentMysteryBoxes);
  set_progressText(shown.text);
  set_progress(shown.value);
  set_collectable(shown.collectable);
}

void FreeMysteryBox::CollectMysteryBox() {
  if (!ProgressOf(PelmoraPlayer::Stats().CurrentMysteryBoxes).collectable) {
    return FeedbackManager::Instance()->ShowFaliure(Feedback::Fail,
                                                    Translation::Get("Cant-Claim-Loot-Box"));
  }
  GenericPopUp::ShowLoading(0.85);
  PelmoraCloudMethods::ClaimFreeMysteryBox(
      PelmoraCloudMethods::FreeMysteryBoxType::Threshold,
      BoxReveal::Owner()->Bind([](const MysteryBoxRewardInfo& box) {
        OnlineManager::LogEvent("Opened_Eleventh_Box");
        GenericPopUp::HideLoading();
        BoxReveal::Queue(box.MysteryBoxId, ConsumeRewardItems(box.Items));
      }),
      BoxReveal::Owner()->Bind([](int) {
        GenericPopUp::HideLoading();
        BoxReveal::Tell("General-Error-Occurred");
      }));
}
