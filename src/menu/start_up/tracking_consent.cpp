/*
 * Decides how to ask for tracking and pays the gift for agreeing. Ask branches on the phone's
 * answer so far: granted switches tracking on at once, denied points to the settings, and
 * otherwise Explain shows the configured texts. Accepting there runs Allow and, if a reward is
 * set, ClaimGift, whose success ends in OnGiftClaimed.
 */
#include "menu/start_up/tracking_consent.h"

#include "account/sign_in/facebook_manager.h"
#include "app/online_manager.h"
#include "backend/firebase_remote_config_client.h"
#include "base/catalogue/game_data.h"
#include "cloud/pelmora_cloud_methods.h"
#include "economy/rewards.h"
#include "engine/random.h"
#include "engine/stored_settings.h"
#include "framework/panels/queuing_manager.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/language.h"
#include "framework/text/translation.h"
#include "menu/locks/features.h"

namespace {

constexpr int kAlreadyClaimed = 218;
constexpr auto kAlreadyClaimedKey = "One-Time-Gift-Already-Claimed-Popup";

void Allow() {
  OnlineManager::LogEvent("allowed_app_tracking");
  FacebookManager::SetTracking(true);
}

}  // namespace

void TrackingConsent::Ask(IOSNative::PermissionState state, bool forceShow) {
  using enum IOSNative::PermissionState;
  if (state == Granted) return FacebookManager::SetTracking(true);
  // Without configured texts there is nothing to show; a permission already granted has been
  // handled above.
  if (!RemoteValues::IDFA) return;
  const IDFAPopUp texts = *RemoteValues::IDFA;
  const QString title = Language::Pick(texts.Title);
  const QString message = Language::Pick(texts.Message);
  const bool in_review = MenuCatalogue()->CanShowAppleReviewItems();

  if (state == Denied) {
    // forceShow skips the draw but not the review check.
    if (in_review || (!forceShow && Random::Shared().Range(0, 3) == 0)) return;
    IOSNative::OpenSettings(title, message, Translation::Get("Tracking-Open-Settings"),
                            Translation::Get("Tracking-Allow-Later"));
  } else if (in_review) {
    // Accepting calls Allow alone: this path pays no gift and leaves askedIDFA as it was.
    GenericPopUp::Notice(title, message)
        .OnSubmit(Translation::Get("Continue"), {this, Allow})
        .Show();
  } else {
    Explain(texts);
  }
}

void TrackingConsent::Explain(const IDFAPopUp& texts) {
  // Takes either kind of popup, so the texts and buttons are set in one place.
  const auto show = [&](auto popup) {
    popup.SetTitle(Language::Pick(texts.Title))
        .SetMessage(Language::Pick(texts.Message))
        .SetType(ButtonType::TwoButtons)
        .OnCancel(Language::Pick(texts.DenyButton),
                  Bind([] { OnlineManager::LogEvent("skipped_app_tracking"); }))
        .OnSubmit(Language::Pick(texts.AcceptButton), Bind([this, texts] {
                    // texts was captured by value, since the popup outlives Ask, whose local copy
                    // Explain refers to.
                    Allow();
                    if (texts.IsRewarded) ClaimGift(texts.RewardId);
                  }))
        .Show();
  };
  if (texts.IsRewarded) {
    show(GenericPopUp::IconTextMessagePopUp().SetIcon(FeedbackManager::GiftSprite));
  } else {
    show(GenericPopUp::SimpleMessagePopUp());
  }
  OnlineManager::LogEvent("showed_app_tracking");
  askedIDFA = true;
}

void TrackingConsent::ClaimGift(const QString& rewardId) {
  // The key is stored after a successful claim, so a repeat is answered without a request.
  if (StoredSettings::HasKey(rewardId)) return GenericPopUp::KeyedNotice(kAlreadyClaimedKey).Show();
  GenericPopUp::ShowLoading();
  PelmoraCloudMethods::ClaimRewardItems(
      rewardId,
      Bind([this, rewardId](const RewardItemsInfo& granted) { OnGiftClaimed(rewardId, granted); }),
      Bind([](int status) {
        GenericPopUp::HideLoading();
        GenericPopUp::KeyedNotice(status == kAlreadyClaimed ? kAlreadyClaimedKey
                                                            : "General-Error-Occurred")
            .Show();
      }));
}

void TrackingConsent::OnGiftClaimed(const QString& rewardId, const RewardItemsInfo& granted) {
  GenericPopUp::HideLoading();
  OnlineManager::LogEvent("open_" + rewardId.toLower());
  // ConsumeRewardItems runs now, as the capture is built, and not when the popup gets its turn.
  QueuingManager::Instance()->Enqueue(Bind(
      [rewards = ConsumeRewardItems(granted)] { GenericPopUp::ShowGenericReward({}, rewards); }));
  // Written only on success, so a failed claim can be tried again.
  StoredSettings::SetInt(rewardId, 1);
}
