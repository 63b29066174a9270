/*
 * Reports a bought offer to analytics and shows its rewards. `ProcessOffer` takes one of two ways:
 * a first-time offer replaces the inventory, shows a message and brings the rewards once that is
 * closed, while any other offer shows at once the segment named in the payload. Both build their
 * list with `AddCurrencies`. Without a catalogue or a matching segment the plain success message
 * is shown instead.
 */
#include "account/player/pelmora_player.h"
#include "account/sign_in/facebook_manager.h"
#include "app/online_manager.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "economy/purchases/purchaser.h"
#include "economy/rewards.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/string_extension.h"
#include "framework/text/translation.h"

// What a bought offer shows: the first-time offer's message and then its rewards, or the
// contents of the segment that was bought.
namespace {

constexpr double kFirstTimeRewardsDelay = 0.5;

// Both ids lead to the same record, `FirstTimeOfferV2`, for the price as well as the rewards.
bool IsFirstTimeOffer(const QString& productId) {
  return productId == "pelmora_firsttime_offer_2" || productId == "pelmora_firsttime_offer";
}

// An offer that the catalogue lacks costs 0 here, and its purchase is still reported with that
// value.
int OfferPrice(const GameData& catalogue, const QString& productId) {
  if (IsFirstTimeOffer(productId)) return catalogue.FirstTimeOfferV2.Price;
  const Offer* offer = catalogue.FindOfferWithId(productId);
  return offer ? offer->Price : 0;
}

// Appends to what the list already holds, in the order coins, gems, ads. An amount of 0 or less
// adds no entry.
void AddCurrencies(std::vector<Reward>& rewards, qint64 coins, qint64 gems, bool removesAds) {
  if (coins > 0) rewards.push_back({.Amount = int(coins), .RewardType = GenericRewardType::Coins});
  if (gems > 0) rewards.push_back({.Amount = int(gems), .RewardType = GenericRewardType::Gem});
  if (removesAds) rewards.push_back({.Amount = -1, .RewardType = GenericRewardType::RemoveAds});
}

}  // namespace

void Purchaser::ProcessOffer(const PurchasePayload& payload, const IAPurchaseResponse& response) {
  // Keeps the catalogue alive to the end of the call, even if `Current` is replaced meanwhile.
  const std::shared_ptr<const GameData> catalogue = Catalogue::Current;
  if (!catalogue) return ShowPlainSuccess(response);
  const QString& productId = payload.product_id;
  const int price = OfferPrice(*catalogue, productId);
  LogPurchasedEvent(price);
  FacebookManager::LogPurchase(price, "USD", productId);
  OnlineManager::LogEventWithoutPrefix("In_App_Purchase",
                                       {{"packageID", productId}, {"value", price}});
  OnlineManager::LogEvent("purchased_offer", "OfferID", productId);
  GenericPopUp::HideLoading();

  if (IsFirstTimeOffer(productId)) {
    // Done before the message, so the inventory is up to date while the player still reads it.
    if (response.NewUserInventory) PelmoraPlayer::Inventory() = *response.NewUserInventory;
    // The rewards follow however the player closes the message.
    GenericPopUp::Notice(
        Translation::Get("Purchasing-PurchaseSuccess-Title"),
        InLanguage("You have successfully purchased the offer", "لقد قمت بشراء العرض"))
        .OnClosed(Bind(
            [this] { After(kFirstTimeRewardsDelay, [this] { ShowFirstTimeofferRewards(); }); }))
        .Show();
    // The rewards come later from the callback, so the search by segment below is skipped.
    return;
  }
  const Offer* offer = catalogue->FindOfferWithId(productId);
  // The two branches differ in kind, so this makes a copy of the list, which the reference keeps
  // alive until the method returns. `amount` points into that copy. An unknown offer gives an
  // empty list and so no match.
  const auto& amounts = offer ? offer->Amount : std::vector<Offer::OfferAmount>();
  // One offer can hold several segments, each with its own contents; the payload says which one
  // was sold.
  const auto amount = std::find_if(amounts.begin(), amounts.end(), [&](const auto& candidate) {
    return candidate.Segment == payload.offer_segment_id.value_or(QString());
  });
  // An offer or a segment that the catalogue no longer has: the server granted what it knew.
  if (amount == amounts.end()) return ShowPlainSuccess(response);
  ShowofferRewards(*amount, InLanguage("Offer purchased", FixRtlLetters("تم شراء العرض")));
  for (const RewardItem& item : amount->Items)
    PelmoraPlayer::Inventory().AddItem(item.Id, item.Amount);
}

// The segment's items come first, then its currencies.
void Purchaser::ShowofferRewards(const Offer::OfferAmount& amount, const QString& title) {
  std::vector<Reward> rewards = ReadOfferRewards(amount.Items);
  AddCurrencies(rewards, amount.CoinsAmount, amount.GemsAmount, amount.RemovesAds);
  GenericPopUp::ShowGenericReward(title, rewards);
}

// Runs some time after the purchase, so it reads the catalogue afresh and shows nothing if there
// is none.
void Purchaser::ShowFirstTimeofferRewards() {
  const std::shared_ptr<const GameData> catalogue = Catalogue::Current;
  if (!catalogue) return;
  const FirstTimeOffer& offer = catalogue->FirstTimeOfferV2;
  std::vector<Reward> rewards = ReadFirstTimeOfferRewards(offer.Items);
  // Passes false for the ads, because their entry is added last, after the voice tickets.
  AddCurrencies(rewards, offer.Coins, offer.Gems, false);
  if (offer.VoiceTickets > 0) {
    rewards.push_back({.Amount = offer.VoiceTickets, .RewardType = GenericRewardType::Voice});
  }
  if (offer.RemoveAds)
    rewards.push_back({.Amount = -1, .RewardType = GenericRewardType::RemoveAds});
  GenericPopUp::ShowGenericReward({}, rewards);
}
