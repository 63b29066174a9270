/*
 * Fills the login calendar from the catalogue and carries a claim from the button to the release
 * of the queue's turn. Enqueue builds and opens the popup when its turn comes. Claim goes straight
 * to Redeem, while ClaimX2 first plays a rewarded advert; Redeem hides the popup and sends the
 * request through a cell, and Finished ends it. claimIndex_ picks the day, and claiming_ both
 * blocks a second claim and keeps the turn while the popup is hidden.
 */
#include "economy/gifts/seven_days_login_popup.h"

#include "account/player/pelmora_player.h"
#include "app/online_manager.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "economy/ads/mediation_advertisments_base.h"
#include "economy/gifts/pelmora_reward_item.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"

namespace {

// Counted from 0: days 0 to 5 go into rewardItems_, and day 6 has its own list because it may hold
// several gifts.
constexpr int kLastDay = 6;
constexpr double kVeil = 0.85;

// Also false when there is no advert manager, so ClaimX2 may use Ads::Instance() after this test.
bool RewardedVideoReady() { return Ads::Instance() && Ads::Instance()->IsRewardedAdAvailable(); }

}  // namespace

SevenDaysLoginPopup::SevenDaysLoginPopup()
    : rewardItems_(new ObjectList(this)), daySevenRewardItems_(new ObjectList(this)) {
  PopupId = "SevenDaysLoginPopup";
  // Closed without a claim, the popup gives its turn back at once.
  OnHide.Subscribe(this, [this] {
    if (!claiming_) turn_.Release();
  });
}

bool SevenDaysLoginPopup::IsDue() {
  const ProfileStats& stats = PelmoraPlayer::Stats();
  return stats.Level() > 1 && Catalogue::Current &&
         Catalogue::Current->ActiveSevenDaysLoginDataObject() &&
         stats.CanClaimeLastSevenDaysReward();
}

void SevenDaysLoginPopup::Enqueue() {
  auto* popup = LevelThreeParent::Get<SevenDaysLoginPopup>();
  if (!popup) return;
  QueuingManager::Instance()->EnqueueHeld({popup, [popup](Hold turn) {
                                             popup->Build();
                                             popup->Open();
                                             // The turn is stored only if Open did show the popup,
                                             // since its release otherwise waits for a hide or a
                                             // finished claim.
                                             if (popup->IsShowing()) popup->turn_ = turn;
                                           }});
}

void SevenDaysLoginPopup::Build() {
  if (std::exchange(built_, true)) return;
  const auto* calendar =
      Catalogue::Current ? Catalogue::Current->ActiveSevenDaysLoginDataObject() : nullptr;
  if (!calendar) return;
  const int claimed = PelmoraPlayer::Stats().LastSevenDaysRewardClaimedIndexGetter();
  const auto& days = calendar->SevenDaysLoginRewardData;
  for (int k = 0; k < kLastDay && k < int(days.size()); ++k) {
    // A day without gifts gets no cell, so rows and days can differ; ClaimCell therefore compares
    // rewardIndex, not the row.
    if (days[size_t(k)].Data.empty()) continue;
    auto* cell = Add<Pelmora_RewardItem>(k);
    cell->InitSevenDaysLoginReward(days[size_t(k)].Data.front(), claimed);
    rewardItems_->Append(cell);
  }
  if (int(days.size()) > kLastDay) {
    for (const Pelmora_RewardItemData& reward : days[kLastDay].Data) {
      auto* cell = Add<Pelmora_RewardItem>(kLastDay);
      cell->InitSevenDaysLoginReward(reward, claimed);
      daySevenRewardItems_->Append(cell);
      set_daySevenText(cell->dayText());
      set_daySevenToday(cell->readyToClaim());
    }
  }
  claimIndex_ = claimed;
  // ClaimCell reads claimIndex_, so the count goes in first and is withdrawn if no cell matches.
  // With 2 days claimed, index 2 stays; with 7, it is out of range and becomes -1.
  claimIndex_ = ClaimCell() ? claimed : -1;
  set_claimable(claimIndex_ >= 0);
}

Pelmora_RewardItem* SevenDaysLoginPopup::ClaimCell() const {
  if (claimIndex_ < 0 || claimIndex_ > kLastDay) return nullptr;
  // The first cell stands for the whole day, as the request names no single gift.
  if (claimIndex_ == kLastDay) return daySevenRewardItems_->At<Pelmora_RewardItem>(0);
  for (int row = 0; row < rewardItems_->count(); ++row) {
    auto* cell = rewardItems_->At<Pelmora_RewardItem>(row);
    if (cell->rewardIndex() == claimIndex_) return cell;
  }
  return nullptr;
}

void SevenDaysLoginPopup::Claim() {
  if (!ClaimCell() || claiming_) return;
  set_claimInteractable(false);
  OnlineManager::LogEvent("Seven_Days_Login", "Day", DayLabel(claimIndex_));
  Redeem(false);
}

void SevenDaysLoginPopup::ClaimX2() {
  if (!ClaimCell() || claiming_) return;
  set_claimX2Interactable(false);
  const QString day = DayLabel(claimIndex_);
  OnlineManager::LogEvent("Seven_Days_WatchAds", "Day", day);
  if (!RewardedVideoReady()) {
    // No claim has begun, so the button comes back for another try.
    set_claimX2Interactable(true);
    GenericPopUp::KeyedNotice("WatchAd-NoAds").Show();
    return;
  }
  // The popup is the claim's until the advert has answered.
  claiming_ = true;
  Ads::Instance()->ShowRewardBasedVideo(Bind([this, day](bool earned) {
    // Must be cleared before Redeem, which returns at once while it is set.
    claiming_ = false;
    if (earned) {
      OnlineManager::LogEvent("Seven_Days_Ads_Success", "Day", day);
      return Redeem(true);
    }
    // An advert that earned nothing still leaves the plain gift, claimed when the notice is
    // submitted.
    NoAdsPopups(Bind([this] { Redeem(false); }), true);
  }));
}

void SevenDaysLoginPopup::NoAdsPopups(VoidCallback callback, bool noAds) {
  GenericPopUp::Notice(Translation::Get(noAds ? "No-Ads-Available-Title" : "WatchAd-Failed-Title"),
                       Translation::Get("No-Ads-Available-Message"))
      .OnSubmit(Translation::Get("Submit"), std::move(callback))
      .SetBackBackable(false)
      .Show();
}

void SevenDaysLoginPopup::Redeem(bool watchAds) {
  Pelmora_RewardItem* cell = ClaimCell();
  if (!cell || claiming_) return;
  // Set before Hide, or the OnHide handler would release the turn while the request is still
  // running.
  claiming_ = true;
  GenericPopUp::ShowLoading(kVeil);
  Hide();
  cell->Redeem(DayLabel(claimIndex_), watchAds, Bind([this] { Finished(); }));
}

// The claim has ended, either way: the popup stays closed and the queue moves on.
void SevenDaysLoginPopup::Finished() {
  claiming_ = false;
  // The cells are built only once, so -1 keeps the buttons from claiming this day again if the
  // popup is reopened.
  claimIndex_ = -1;
  set_claimable(false);
  turn_.Release();
}
