/*
 * Shows the perks that a player can redeem from the publisher and grants them in two steps. Claim
 * first redeems them at the publisher; once that succeeds, the grant is stored on the device and
 * sent to the game's cloud, which returns the new inventory. The stored copy goes only when the
 * cloud has answered, so a failed grant can be offered again, and such a retry skips the
 * publisher. redeeming_ spans the whole run, and turn_ keeps the popup queue waiting until the
 * result has been dealt with.
 */
#include "store/publisher/sorvane_plus_redeem_popup.h"

#include "account/player/pelmora_player.h"
#include "account/publisher/sorvane_plus_wrapper.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/profile/player_inventory.h"
#include "cloud/pelmora_cloud_methods.h"
#include "economy/reveal/generic_reward_item.h"
#include "engine/json.h"
#include "engine/stored_settings.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/language.h"
#include "framework/text/string_extension.h"
#include "framework/text/translation.h"

using SorvaneConnect::InventoryDTO;

namespace {

constexpr double kVeil = 0.85;
const VlDebugLogger DebugLogger("[SorvanePlusRedeemPopup]:");

// Amount is left out on purpose of the match: lines that differ in nothing else here are added up.
bool SameLine(const Reward& a, const Reward& b) {
  return a.RewardType == b.RewardType && a.ItemStats == b.ItemStats && a.ShardType == b.ShardType &&
         a.graphicIndex == b.graphicIndex;
}

// 100 and 50 of the same currency become one line of 150. A reward with no matching line is
// appended, which keeps the order of first appearance.
void MergeInto(std::vector<Reward>& lines, const Reward& reward) {
  const auto same = std::find_if(lines.begin(), lines.end(),
                                 [&](const Reward& line) { return SameLine(line, reward); });
  if (same == lines.end()) return lines.push_back(reward);
  switch (reward.RewardType) {
    // Having it twice gives nothing more, so the first line stands.
    case GenericRewardType::RemoveAds:
      return;
    case GenericRewardType::Item:
      // An item amount of -1 is no count and wins over any number: 3 and -1 give -1, where plain
      // adding would give 2.
      if (same->Amount == -1) return;
      same->Amount = reward.Amount == -1 ? -1 : same->Amount + reward.Amount;
      return;
    default:
      same->Amount += reward.Amount;
  }
}

RedeemedSorvanePlusItems RecordOf(const InventoryDTO& inventory) {
  RedeemedSorvanePlusItems record;
  for (const auto& item : inventory.items)
    record.RedeemedItems.push_back({item.id, item.code_value});
  return record;
}

// Nothing stored, text that cannot be read and an inventory without items all give an empty
// result, so callers need a single test.
std::optional<InventoryDTO> KeptGrant() {
  const QString kept = StoredSettings::GetString(SorvanePlusRedeemPopup::KeptGrantKey());
  if (kept.isEmpty()) return std::nullopt;
  auto inventory = FromJsonText<InventoryDTO>(kept.toUtf8());
  if (!inventory || inventory->items.empty()) return std::nullopt;
  return inventory;
}

}  // namespace

SorvanePlusRedeemPopup::SorvanePlusRedeemPopup() : items_(new ObjectList(this)) {
  PopupId = "SorvanePlusRedeemPopup";
  OnHide.Subscribe(this, [this] {
    // Claim hides the popup while the redeeming still runs. The turn must outlast that hiding, or
    // the queue would move on before the result is shown.
    if (!redeeming_) GiveTurnBack();
  });
}

QString SorvanePlusRedeemPopup::KeptGrantKey() {
  // The user id in the key keeps one player's grant from being offered to another on the same
  // device.
  return "SorvanePlusKeptGrant_" + PelmoraPlayer::GetUserId();
}

std::vector<Reward> SorvanePlusRedeemPopup::RewardsOf(const InventoryDTO& inventory) {
  // The reference binds to a copy of the list, or to an empty list without a catalogue, and that
  // copy lives until the end of the method.
  const auto& catalogue =
      Catalogue::Current ? Catalogue::Current->SorvanePlusItems : std::vector<SorvanePlusItem>();
  std::vector<Reward> lines;
  for (const auto& item : inventory.items) {
    const auto entry = std::find_if(catalogue.begin(), catalogue.end(),
                                    [&](const auto& plus) { return plus.Id == item.code_value; });
    // A code that the catalogue does not know gets no line here, but it stays in the inventory and
    // is still sent with the grant.
    if (entry == catalogue.end()) continue;
    for (const Reward& reward : ReadFirstTimeOfferRewards(entry->BundleContents)) {
      if (reward.RewardType == GenericRewardType::Item && !reward.ItemStats) continue;
      MergeInto(lines, reward);
    }
  }
  return lines;
}

std::vector<Reward> SorvanePlusRedeemPopup::GetSorvanePlusItemsFromInventoryDto(
    const InventoryDTO& inventory) {
  // Remembers what Claim will redeem, besides working out the lines. OnGranted passes this very
  // member, which makes it an assignment to itself without effect.
  itemsToRedeem = inventory;
  return RewardsOf(inventory);
}

void SorvanePlusRedeemPopup::Show(const InventoryDTO& inventory, VoidCallback) {
  // A grant that failed comes first: its perks exist nowhere else.
  if (keptGrant() || KeptGrant()) return ShowKeptGrant();
  Fill(inventory);
  OpenInTurn(false);
}

void SorvanePlusRedeemPopup::ShowKeptGrant() {
  const auto kept = KeptGrant();
  if (!kept) return;
  Fill(*kept);
  OpenInTurn(true);
}

void SorvanePlusRedeemPopup::Fill(const InventoryDTO& inventory) {
  for (GenericRewardItem* tile : tiles_) tile->Destroy();
  tiles_.clear();
  items_->Clear();
  for (const Reward& reward : GetSorvanePlusItemsFromInventoryDto(inventory)) {
    auto* tile = Add<GenericRewardItem>();
    tile->SetItem(reward, true);
    tiles_.push_back(tile);
    items_->Append(tile);
  }
}

void SorvanePlusRedeemPopup::OpenInTurn(bool kept) {
  set_keptGrant(kept);
  // The caller has already replaced the contents, so a popup that is shown or queued needs no
  // second place in the queue.
  if (shown() || queued_ || redeeming_) return;
  queued_ = true;
  QueuingManager::Instance()->EnqueueHeld(Bind([this](Hold turn) {
    queued_ = false;
    // The contents are read when the turn comes, not when it was asked for. Returning without
    // keeping the hold gives the turn back.
    if (itemsToRedeem.items.empty()) return;
    turn_ = std::move(turn);
    LevelThreePanel::Open();
  }));
}

void SorvanePlusRedeemPopup::Later() { Hide(); }

void SorvanePlusRedeemPopup::Claim() {
  if (!shown() || closing() || redeeming_) return;
  // Set before Hide, because the OnHide handler reads it to decide whether the turn goes back.
  redeeming_ = true;
  GenericPopUp::ShowLoading(kVeil);
  // A kept grant was redeemed at the publisher before, so just the cloud's part is left.
  if (keptGrant()) {
    Hide();
    return Grant();
  }
  auto* publisher = SorvanePlusWrapper::Instance();
  // The callback needs its own subscription to remove itself after one answer, but that id exists
  // only once Subscribe has returned; the shared pointer lets it be filled in afterwards.
  auto subscription = std::make_shared<Subscription>();
  *subscription = publisher->OnRedeemedItemsCallback.Subscribe(this, [this, subscription](bool ok) {
    SorvanePlusWrapper::Instance()->OnRedeemedItemsCallback.Unsubscribe(*subscription);
    OnRedeemedSorvanePlusItems(ok);
  });
  // Called after the subscription is in place, so that an answer given at once is not missed.
  publisher->RedeemAllItems();
  Hide();
}

void SorvanePlusRedeemPopup::OnRedeemedSorvanePlusItems(bool ok) {
  GenericPopUp::HideLoading();
  // A refusal comes before anything is stored, so no kept grant is left behind.
  if (!ok) return ShowError();
  // From here on the perks are the game's to grant, and nothing else remembers them.
  StoredSettings::SetString(KeptGrantKey(), ToJsonText(itemsToRedeem));
  GenericPopUp::ShowLoading(kVeil);
  Grant();
}

void SorvanePlusRedeemPopup::Grant() {
  PelmoraCloudMethods::RedeemSorvanePlusItems(
      RecordOf(itemsToRedeem),
      Bind([this](const ProfileStats&, const PlayerInventory& inventory) { OnGranted(inventory); }),
      Bind([this](int status) {
        DebugLogger.Log(QString("RedeemSorvanePlusItems failed: %1").arg(status));
        GenericPopUp::HideLoading();
        // The stored grant is not touched here, which is what makes both a retry now and another
        // offer later possible.
        OfferRetry();
      }));
}

void SorvanePlusRedeemPopup::OnGranted(const PlayerInventory& inventory) {
  GenericPopUp::HideLoading();
  // Deleted only after the cloud has confirmed. Any earlier, a failure would lose perks that the
  // publisher already counts as redeemed.
  StoredSettings::DeleteKey(KeptGrantKey());
  set_keptGrant(false);
  redeeming_ = false;
  PelmoraPlayer::Inventory() = inventory;
  const QString title = Language::IsArabic() ? FixRtlLetters("مشتريات سورفان بلس")
                                             : QString("Sorvane Plus Purchases");
  // The turn goes back as the reveal of the perks closes, not as this popup's hiding ends.
  GenericPopUp::ShowGenericReward(title,
                                  Bind([turn = std::exchange(turn_, {})] { turn.Release(); }),
                                  GetSorvanePlusItemsFromInventoryDto(itemsToRedeem));
}

// Retry leaves redeeming_ and the turn in place for the next attempt. Any other way of closing
// ends the run and frees the queue, while the stored grant waits for the next Show.
void SorvanePlusRedeemPopup::OfferRetry() {
  // Closing runs after the buttons' callbacks, and also when the message goes another way.
  auto retrying = std::make_shared<bool>(false);
  GenericPopUp::SimpleMessagePopUp()
      .SetTitle(Translation::Get("General-Error-Occurred-Title"))
      .SetMessage(Translation::GetRaw("SorvanePlus-Grant-Failed"))
      .SetType(ButtonType::TwoButtons)
      .OnSubmit(Translation::Get("Retry"), Bind([this, retrying] {
                  *retrying = true;
                  GenericPopUp::ShowLoading(kVeil);
                  Grant();
                }))
      .OnCancel(Translation::Get("SorvanePlus-Later"))
      .OnClosed(Bind([this, retrying] {
        if (*retrying) return;
        redeeming_ = false;
        GiveTurnBack();
      }))
      .Show();
}

void SorvanePlusRedeemPopup::ShowError() {
  redeeming_ = false;
  // The turn passes to the notice and is not released here, and the exchange leaves this popup
  // with an empty hold.
  GenericPopUp::KeyedNotice("General-Error-Occurred").HoldTurn(std::exchange(turn_, {})).Show();
}

// Emptying the member first means that a second call has no turn left to release.
void SorvanePlusRedeemPopup::GiveTurnBack() { std::exchange(turn_, {}).Release(); }
