/*
 * Runs the row of daily gifts, from the state of each button to the claim and the reveal.
 * `UpdateButtons` derives the whole row from the player's statistics, the clock and whether an
 * advert is loaded, so every change of these ends in a call to it. A claim goes through `Claim`
 * and `ClaimWith`, which puts the advert first where one is needed, then to `Redeem` or
 * `RedeemBox` for the server's answer. The countdown runs only while the popup shows and the row
 * is used up.
 */
#include "economy/rewarded_gifts/rewarded_gifts.h"

#include "account/player/pelmora_player.h"
#include "app/online_manager.h"
#include "base/catalogue/reward_item.h"
#include "base/menu_links.h"
#include "cloud/pelmora_cloud_methods.h"
#include "economy/ads/mediation_advertisments_base.h"
#include "economy/audio_ads/audio_mob_manager.h"
#include "economy/reveal/new_generic_rewards_panel.h"
#include "economy/rewards.h"
#include "engine/clock.h"
#include "framework/library/extensions.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"

namespace {

constexpr qint64 kDayMs = 24 * 3'600'000LL;
constexpr double kVeil = 0.85;
// The row as the popup lays it out: the first gift needs no advert, the box comes last.
constexpr std::array kAdRequired = {false, true, true, true, true, false};

// Without an ads instance this counts as no advert loaded.
bool RewardedAdLoaded() { return Ads::Instance() && Ads::Instance()->IsRewardedAdAvailable(); }

}  // namespace

RewardedGifts::RewardedGifts() : claimButtons_(new ObjectList(this)) {
  PopupId = "RewardedGifts";
  // The table's length sets the number of buttons, and `Claim` treats the last one as the box.
  for (int index = 0; index < int(kAdRequired.size()); ++index) {
    auto* button = new RewardedButton(claimButtons_);
    button->set_index(index);
    button->set_adRequired(kAdRequired[size_t(index)]);
    claimButtons_->Append(button);
  }
  // New statistics refresh the row even while the popup is hidden, because the menu's daily reward
  // mark is set there too. A loaded advert refreshes it only while the popup shows.
  PelmoraPlayer::PlayerStatsUpdated.Subscribe(
      this, [this] { SetLastGiftTime(PelmoraPlayer::Stats().LastGiftTime); });
  Ads::RewardedAdLoadedCallback.Subscribe(this, [this] {
    if (IsShowing()) UpdateButtons();
  });
  OnHide.Subscribe(this, [this] { StopTimer(); });
}

void RewardedGifts::SetLastGiftTime(JDateTime time) {
  lastGiftTime_ = time;
  UpdateButtons();
}

// `UpdateButtons` relies on this call to renew `claimTime_` before it compares that time with the
// clock. The wait is 24 hours from the last gift, not until midnight: a gift at 10:00 opens the
// row again at 10:00 the next day.
bool RewardedGifts::IsReadyToClaim() {
  claimTime_ = JDateTime(lastGiftTime_.value + kDayMs);
  return claimTime_.value <= Clock::UnixMs();
}

// `Init` follows `Open` because the countdown is started only while the popup is showing.
void RewardedGifts::Present() {
  Open();
  Init();
}

void RewardedGifts::Init() {
  lastGiftTime_ = PelmoraPlayer::Stats().LastGiftTime;
  UpdateButtons();
  claimTime_ = JDateTime(lastGiftTime_.value + kDayMs);
}

void RewardedGifts::UpdateButtons() {
  // A new day starts again at the first gift. Within the day, a last index of 2 makes 3 the next:
  // buttons 0 to 2 are hidden, 3 can be claimed, and 4 and 5 are shown but locked.
  const int next = IsReadyToClaim() ? 0 : PelmoraPlayer::Stats().LastGiftIndex + 1;
  bool claimable = false;
  for (int index = 0; index < claimButtons_->count(); ++index) {
    auto* button = claimButtons_->At<RewardedButton>(index);
    if (index == next) {
      // The next gift shows as loading until its advert is there; a gift without an advert is
      // ready at once.
      const bool ready = !button->adRequired() || RewardedAdLoaded();
      button->set_buttonShown(true);
      button->set_textShown(ready);
      button->set_loading(!ready);
      button->set_interactable(ready);
      button->set_onImage(ready);
      claimable = ready;
      continue;
    }
    button->set_loading(false);
    button->set_textShown(true);
    button->set_interactable(false);
    button->set_onImage(false);
    button->set_buttonShown(index > next);
  }
  MenuLinks::MarkDailyReward(claimable);
  // With six buttons this holds once the last index is 5, making `next` 6.
  const bool rowTaken = next >= claimButtons_->count();
  if (rowTaken && claimTime_.value > Clock::UnixMs() && IsShowing()) {
    set_timerShown(true);
    // A countdown that is already running is kept, so repeated updates do not restart it.
    if (!timerRoutine_.IsRunning()) timerRoutine_ = Start(StartTimer(claimTime_));
  } else {
    set_timerShown(false);
    StopTimer();
  }
}

void RewardedGifts::StopTimer() { timerRoutine_.Stop(); }

Routine RewardedGifts::StartTimer(JDateTime end) {
  while (true) {
    // Both conditions are read anew each second, so the countdown also ends when new statistics
    // put a gift back in the row.
    if (lastGiftTime_.value + kDayMs <= Clock::UnixMs() ||
        PelmoraPlayer::Stats().LastGiftIndex + 1 < claimButtons_->count()) {
      // Run after this routine has ended, so that the update may start a new countdown.
      After(0, [this] { UpdateButtons(); });
      co_return;
    }
    set_timerText(Extensions::GetTimeLeft(end, "{0:D1}d {1:D2}h {2:D2}m {3:D2}s"));
    co_await RealSeconds(1);
  }
}

void RewardedGifts::Claim(int index) {
  auto* button = claimButtons_->At<RewardedButton>(index);
  // QML can call this at any moment, so the button's state is tested here as well.
  if (!button || !button->interactable()) return;
  const bool box = index == claimButtons_->count() - 1;
  // One claim at a time: the button comes back with the next update, whichever way it ends.
  button->set_interactable(false);
  // The server's ids count from 1: index 0 claims "Rewarded_Gift_1". The box has its own call and
  // does not use the id.
  const QString rewardId = "Rewarded_Gift_" + QString::number(index + 1);
  if (AudioMobManager::RewardedAdPlaying()) return Message("Notification", "Ads-Playing-Message");
  if (box) return ClaimWith(button, [this] { RedeemBox(); }, true);
  ClaimWith(button, [this, rewardId] { Redeem(rewardId); }, false);
}

// Runs `redeem` at once for a gift without an advert, otherwise only after the advert reports that
// the reward was earned.
void RewardedGifts::ClaimWith(RewardedButton* button, std::function<void()> redeem,
                              bool veilWithoutAd) {
  if (!button->adRequired()) return redeem();
  if (!RewardedAdLoaded()) {
    if (veilWithoutAd) GenericPopUp::HideLoading();
    return Message("WatchAd-NoAds-Title", "WatchAd-NoAds-Message");
  }
  AudioMobManager::BeforeStopping(Bind([this, redeem] {
    // After an earned reward the veil stays up until the server's reply, where both handlers of
    // `Redeem` and `RedeemBox` take it down. An advert that was not earned takes it down here.
    GenericPopUp::ShowLoading(kVeil);
    Ads::Instance()->ShowRewardBasedVideo(Bind([this, redeem](bool earned) {
      if (earned) return redeem();
      GenericPopUp::HideLoading();
      Message("WatchAd-Failed-Title", "WatchAd-Failed-Message");
    }));
  }));
}

// The update comes along because `Claim` has disabled the button, and a claim that ends in a
// message must give it back.
void RewardedGifts::Message(const QString& title, const QString& message) {
  UpdateButtons();
  GenericPopUp::ShowMessage(title, message);
}

// `ConsumeRewardItems` is evaluated as an argument, so cosmetics are in the inventory before the
// reveal is asked for.
void RewardedGifts::Redeem(const QString& rewardId) {
  PelmoraCloudMethods::ClaimRewardItems(
      rewardId, Bind([this, rewardId](const RewardItemsInfo& reply) {
        GenericPopUp::HideLoading();
        UpdateButtons();
        OnlineManager::LogEvent("open_" + rewardId.toLower());
        GenericPopUp::ShowGenericReward(Translation::Get("Daily_Gift_V2"),
                                        ConsumeRewardItems(reply));
      }),
      Bind([this](int) {
        GenericPopUp::HideLoading();
        UpdateButtons();
        FeedbackManager::Instance()->ShowFaliure(
            Feedback::Fail, Translation::Get("General-Error-Occurred-Title"), true);
      }));
}

void RewardedGifts::RedeemBox() {
  PelmoraCloudMethods::ClaimFreeMysteryBox(
      PelmoraCloudMethods::FreeMysteryBoxType::Daily, Bind([this](const MysteryBoxRewardInfo& box) {
        OnlineManager::LogEvent("Claimed_Free_Box");
        GenericPopUp::HideLoading();
        // The rewards are applied as soon as the reply arrives; only their reveal waits for its
        // turn in the queue.
        const std::vector<Reward> rewards = ConsumeRewardItems(box.Items);
        QueuingManager::Instance()->Enqueue(Bind([rewards] {
          NewGenericRewardsPanel* panel = NewGenericRewardsPanel::Instance();
          // These two apply to whichever reveal comes next, so they are set inside the queued
          // step. Set earlier, they could attach the box to another reveal waiting ahead.
          panel->isMysteryBoxOpen = true;
          panel->BoxId = "Normal_Box";
          GenericPopUp::ShowGenericReward({}, rewards);
        }));
      }),
      Bind([this](int) {
        GenericPopUp::HideLoading();
        Message("General-Error-Occurred-Title", "General-Error-Occurred-Message");
      }));
}
