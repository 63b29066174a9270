#include "server/functions/purchases.h"

#include <cmath>

#include "server/base/refusal.h"
#include "server/base/secrets.h"
#include "server/base/text.h"
#include "server/functions/bundles.h"
#include "server/functions/catalogue.h"
#include "server/functions/events.h"
#include "server/functions/friends.h"
#include "server/functions/functions.h"
#include "server/functions/inventory.h"
#include "server/remote_config.h"
#include "server/services.h"

// The fulfilment of what was bought with money: the payload that says what a product is for, and
// the one grant of each paid order.
namespace server {
namespace {

constexpr int kRepeated = 201;
constexpr int kNoSuchProduct = 216;
// A second payload of one product within this time is taken for a double tap, and kept out.
constexpr std::int64_t kRecentPayloadMs = 5 * kSecondMs;
constexpr size_t kLongestId = 128;
constexpr int kLastCategory = 100;
constexpr std::int64_t kDefaultNoAdsDays = 30;
constexpr int kIapGift = 1;

enum Category { kProduct = 0, kOffer = 1, kBundle = 2 };
constexpr auto kFirstTimeOffer = "FirstTimeOffer";

enum class Sale { kSold, kNotSold, kBoughtAlready };

Path PayloadNode(const std::string& uid, const std::string& product) {
  return Path("PurchasePayloads") / uid / product;
}

// Whether a pack is of a kind that its grant knows how to give.
bool IsGrantable(const Json& pack) {
  const std::string kind = LowerCase(Text(pack, "ItemId"));
  if (kind == "coin" || kind == "gem" || kind == "voice") return true;
  for (const char* known : {"no_ads", "season_pass", "change_name"}) {
    if (kind.find(known) != std::string::npos) return true;
  }
  return false;
}

bool HasBought(const Services& services, const std::string& uid, const std::string& offerId) {
  return Holds(services.database.At(PlayerNode(uid) / "ProfileStats" / "BoughtOffers"), offerId);
}

// The scheduled offer that the payload names, when the schedule sells this product in this
// segment under that id; the id is only the client's word until the schedule says so.
Json ScheduledOffer(const Services& services, const Json& payload) {
  const std::string offerId = Text(payload, "offer_id");
  if (offerId.empty()) return nullptr;
  Json schedule;
  try {
    schedule = Json::parse(Text(RemoteConfig(services.database), "Remote_Offers"));
  } catch (const std::exception&) {
    return nullptr;
  }
  for (const Json& offer : Child(schedule, "Offers")) {
    if (Text(offer, "OfferId") == offerId &&
        Text(offer, "ProductId") == Text(payload, "product_id") &&
        Text(offer, "SegmentId") == Text(payload, "offer_segment_id")) {
      return offer;
    }
  }
  return nullptr;
}

// A scheduled offer is sold from its start for its days, to the app versions that it names and to
// the players of its segment, which is the player's own, never the client's word. A negative
// length is a one-time offer's, which lasts as many days.
void CheckOnSale(const Call& call, const Json& payload) {
  if (Integer(payload, "category") != kOffer) return;
  const Json scheduled = ScheduledOffer(call.services, payload);
  if (scheduled.is_null()) return;
  const std::int64_t now = call.services.Now();
  const std::int64_t start = Date(scheduled, "StartTime");
  const std::int64_t days = std::abs(Integer(scheduled, "Duration"));
  if (now < start || now > start + days * kDayMs) {
    throw Refusal(kNoSuchProduct, "the offer is not on sale now");
  }
  if (!IsForVersion(scheduled, call.form.Get("gameVersion"))) {
    throw Refusal(kNoSuchProduct, "the offer is not for this version of the game");
  }
  const Json& segment =
      call.services.database.At(PlayerNode(call.uid) + Path("ProfileData/MiniProfile/SegmentId"));
  if (Text(payload, "offer_segment_id") !=
      std::to_string(segment.is_number_integer() ? segment.get<std::int64_t>() : 0)) {
    throw Refusal(kNoSuchProduct, "the offer is not for this player's segment");
  }
}

// Whether the catalogue can grant what the payload asks for, so that nobody pays for nothing.
Sale SaleOf(const Services& services, const std::string& uid, const Json& payload) {
  const Catalogue catalogue(services);
  const std::string product = payload["product_id"];
  if (catalogue.Product(product).is_null()) return Sale::kNotSold;
  switch (Integer(payload, "category")) {
    case kOffer: {
      const Json& first = services.database.At("GameData/FirstTimeOfferV2");
      if (Text(first, "ProductId") == product) {
        // It is sold once.
        return HasBought(services, uid, kFirstTimeOffer) ? Sale::kBoughtAlready : Sale::kSold;
      }
      const Json offer = catalogue.Offer(product);
      if (FindBy(Child(offer, "Amount"), "Segment", Text(payload, "offer_segment_id")).is_null()) {
        return Sale::kNotSold;
      }
      // Each scheduled offer is sold once.
      const Json scheduled = ScheduledOffer(services, payload);
      if (scheduled.is_null()) return Sale::kNotSold;
      return HasBought(services, uid, Text(scheduled, "OfferId")) ? Sale::kBoughtAlready
                                                                  : Sale::kSold;
    }
    case kBundle: {
      const Json bundle = FindBundle(services, Text(payload, "bundle_id"));
      if (bundle.is_null() || Text(bundle, "ProductId") != product) return Sale::kNotSold;
      // A bundle bought in this period is not sold again before the period ends.
      return IsBundleAvailable(services, bundle, uid) ? Sale::kSold : Sale::kBoughtAlready;
    }
    default:
      return IsGrantable(catalogue.Product(product)) ? Sale::kSold : Sale::kNotSold;
  }
}

// Offers are sold once, bundles once in a period.
bool IsOnceOnly(const Json& payload) {
  const auto category = Integer(payload, "category");
  return category == kBundle || category == kOffer;
}

// Only the payload's own members, each a short text, so that a stored payload stays small.
Json ReadPayload(const Call& call) {
  const Json given = ParseJson(call.form.Required("purchase_payload"));
  if (!given.is_object()) throw Refusal(kBadRequest, "the payload is not an object");
  Json payload = {{"product_id", RequiredText(given, "product_id")}};
  for (const char* key : {"other_player_id", "offer_segment_id", "offer_id", "bundle_id"}) {
    const std::string text = Text(given, key);
    if (text.size() > kLongestId) throw Refusal(kBadRequest, "an id is too long");
    if (!text.empty()) payload[key] = text;
  }
  payload["category"] = std::clamp<std::int64_t>(Integer(given, "category"), 0, kLastCategory);
  if (SaleOf(call.services, call.uid, payload) != Sale::kSold) {
    throw Refusal(kNoSuchProduct, "no such product is sold that way");
  }
  // Only before the payment: an order paid while the offer ran is granted after it ends too.
  CheckOnSale(call, payload);
  // Before anybody pays for a gift that could never be given.
  const std::string receiver = Text(payload, "other_player_id");
  if (!receiver.empty() && !Player::Exists(call.services, receiver)) {
    throw Refusal(kBadRequest, "no such player receives gifts");
  }
  if (!receiver.empty() && EitherBlocks(call.Caller(), {call.services, receiver})) {
    throw Refusal(kBadRequest, "one of the two has blocked the other");
  }
  return payload;
}

Json SavePurchasePayload(const Call& call) {
  Player player = call.Caller();
  const Json payload = ReadPayload(call);
  const std::string product = payload["product_id"];
  const Path saved = Path("PayloadSaved") / product;
  if (call.services.Now() < Integer(player.Private(saved), "at") + kRecentPayloadMs) {
    call.status = kRepeated;
    return {};
  }
  call.services.database.Set(PayloadNode(player.Uid(), product), payload);
  player.SetPrivate(saved, {{"at", call.services.Now()}});
  return {};
}

std::int64_t DiscountedAmount(const Json& pack) {
  const double discount = Child(pack, "Discount").is_number() ? Number(pack, "Discount") : 1;
  const auto amount = Integer(pack, "Amount", 1);
  if (discount <= 0) return amount;
  // In single precision, as the client shows it.
  return static_cast<std::int64_t>(std::ceil(static_cast<float>(amount) / float(discount)));
}

void AddToList(Player& player, const char* stat, const std::string& value) {
  Json list = Child(player.Stats(), stat);
  if (!list.is_array()) list = Json::array();
  if (!Holds(list, value)) list.push_back(value);
  player.SetStat(stat, list);
}

void EndAdsFor(const Call& call, Player& player, std::int64_t days) {
  const std::int64_t from =
      std::max(call.services.Now(), Date(player.Stats(), "ActiveNoAdsPurchaseTime"));
  player.SetStat("ActiveNoAdsPurchaseTime", MakeDate(from + days * kDayMs));
}

std::vector<RewardItem> ReadItems(const Json& list) {
  std::vector<RewardItem> items;
  for (const Json& line : list) items.push_back({Text(line, "Id"), Integer(line, "Amount")});
  return items;
}

void GrantProduct(const Call& call, Player& player, const Json& pack) {
  const std::string kind = LowerCase(Text(pack, "ItemId"));
  const std::string reason = "purchase";
  if (kind == "coin" || kind == "gem" || kind == "voice") {
    const char* currency = kind == "coin" ? kCoins : kind == "gem" ? kGems : kVoiceTickets;
    player.Earn(currency, DiscountedAmount(pack), reason);
  } else if (kind.find("no_ads") != std::string::npos) {
    const Json bundle = call.services.database.At("GameData/NoAdsBundleData");
    player.Earn(kCoins, Integer(bundle, "CoinsAmount"), reason);
    player.Earn(kGems, Integer(bundle, "GemsAmount"), reason);
    EndAdsFor(call, player, Integer(bundle, "DayAmount", kDefaultNoAdsDays));
  } else if (kind.find("season_pass") != std::string::npos) {
    const Json season = Catalogue(call.services).ActiveSeason();
    if (season.is_null()) throw Refusal(kNoSuchProduct, "no season is running");
    AddToList(player, "PurchasedSeasonPasses", Text(season, "Id"));
  } else if (kind.find("change_name") != std::string::npos) {
    player.AddToStat("DisplayNameChanges", 1);
  } else {
    throw Refusal(kNoSuchProduct, "no grant is known for a pack of this kind");
  }
}

void GrantOffer(const Call& call, Player& player, const Json& payload) {
  const std::string product = payload["product_id"];
  const Json& firstTime = call.services.database.At("GameData/FirstTimeOfferV2");
  Json grant = Catalogue(call.services).Offer(product);
  std::string offerId = Text(payload, "offer_id");
  if (Text(firstTime, "ProductId") == product) {
    grant = {{"CoinsAmount", Child(firstTime, "Coins")},
             {"GemsAmount", Child(firstTime, "Gems")},
             {"VoiceTicketsAmount", Child(firstTime, "VoiceTickets")},
             {"RemovesAds", Child(firstTime, "RemoveAds")},
             {"Items", Child(firstTime, "Items")}};
    offerId = kFirstTimeOffer;
  } else {
    grant = FindBy(Child(grant, "Amount"), "Segment", Text(payload, "offer_segment_id"));
  }
  if (grant.is_null()) throw Refusal(kNoSuchProduct, "no such offer or segment");
  player.Earn(kCoins, Integer(grant, "CoinsAmount"), "offer");
  player.Earn(kGems, Integer(grant, "GemsAmount"), "offer");
  player.Earn(kVoiceTickets, Integer(grant, "VoiceTicketsAmount"), "offer");
  if (Flag(grant, "RemovesAds")) EndAdsFor(call, player, kDefaultNoAdsDays);
  player.Grant(ReadItems(Child(grant, "Items")), "offer");
  if (!offerId.empty()) AddToList(player, "BoughtOffers", offerId);
}

// The order is paid, so a bundle that a second order of the same period reaches is granted too.
void GrantBundle(const Call& call, Player& player, const Json& payload) {
  const Json bundle = FindBundle(call.services, Text(payload, "bundle_id"));
  if (bundle.is_null() || Text(bundle, "ProductId") != Text(payload, "product_id")) {
    throw Refusal(kNoSuchProduct, "no such bundle is sold for this product");
  }
  GrantBundleTo(call.services, player, bundle);
}

// The receiver has the pack at once, as the buyer would; the gift waits in their list until they
// open it, which only shows them what came.
void Give(const Call& call, const std::string& receiver, const std::string& product) {
  if (!Player::Exists(call.services, receiver)) throw Refusal(kBadRequest, "no such player");
  Player other(call.services, receiver);
  GrantProduct(call, other, Catalogue(call.services).Product(product));
  Json gifts = Child(other.Stats(), "ReceivedGifts");
  if (!gifts.is_array()) gifts = Json::array();
  gifts.push_back({{"GiftUid", RandomHex(8)},
                   {"GiftType", kIapGift},
                   {"GiftItemId", product},
                   {"SenderId", call.uid},
                   {"TimeReceived", MakeDate(call.services.Now())}});
  other.SetStat("ReceivedGifts", gifts);
}

void Fulfil(const Call& call, Player& player, const Json& payload) {
  const std::string product = payload["product_id"];
  const std::string receiver = Text(payload, "other_player_id");
  if (!receiver.empty() && receiver != player.Uid()) {
    Give(call, receiver, product);
  } else if (Integer(payload, "category") == kOffer) {
    GrantOffer(call, player, payload);
  } else if (Integer(payload, "category") == kBundle) {
    GrantBundle(call, player, payload);
  } else {
    GrantProduct(call, player, Catalogue(call.services).Product(product));
  }
  player.SetStat("PurchasedFromStore", true);
}

// The paid order of the caller's that the store's details name, or a refusal.
Json PaidOrder(const Call& call, const std::string& transactionId) {
  Path::RequireValidKey(transactionId);
  const Json order = call.services.database.At(StoreOrderNode(transactionId));
  if (order.is_null() || Text(order, "uid") != call.uid) {
    throw Refusal(kForbidden, "the store has no such order of this player's");
  }
  return order;
}

// The store gives the money back and the order ends, answered, without a grant.
Json Refund(const Call& call, Player& player, const std::string& transactionId,
            const std::string& product) {
  const Json reply = {{"success", false},
                      {"refunded", true},
                      {"validation", {{"id", transactionId}, {"isSandbox", false}}}};
  call.services.database.Set(StoreOrderNode(transactionId) / "state", kRefunded);
  call.services.database.Set(StoreOrderNode(transactionId) / "reply", reply);
  player.SetPrivate(Path(kOpenOrders) / transactionId, nullptr);
  player.SetPrivate(Path("PayloadSaved") / product, nullptr);
  return reply;
}

Json ProcessIAPV2(const Call& call) {
  Player player = call.Caller();
  const Json details = ParseJson(call.form.Required("purchase_details"));
  const std::string transactionId = RequiredText(details, "transaction_id");
  const Json order = PaidOrder(call, transactionId);
  if (!Child(order, "reply").is_null()) {
    call.status = kRepeated;
    return order["reply"];
  }
  if (Text(order, "state") != kPaid) throw Refusal(kConflict, "the order is not paid");

  const std::string product = order["product_id"];
  // What the client saved before paying counts, never what it sends now.
  Json payload = call.services.database.At(PayloadNode(player.Uid(), product));
  if (payload.is_null()) throw Refusal(kNotFound, "no payload was saved for this product");
  switch (SaleOf(call.services, call.uid, payload)) {
    case Sale::kSold:
      break;
    // The catalogue may have stopped selling it since the payment: the order is neither granted
    // nor answered, and stays open until it can be settled.
    case Sale::kNotSold:
      throw Refusal(kNoSuchProduct, "what was paid for is no longer sold");
    // What is sold once was bought by an earlier order: this one can never be granted.
    case Sale::kBoughtAlready:
      return Refund(call, player, transactionId, product);
  }
  Fulfil(call, player, payload);

  const Json reply = {{"success", true},
                      {"validation", {{"id", transactionId}, {"isSandbox", false}}},
                      {"result",
                       {{"NewPlayerStats", player.Stats()},
                        {"NewUserInventory", Inventory(call.services, player).All()}}}};
  call.services.database.Set(StoreOrderNode(transactionId) / "reply", reply);
  player.SetPrivate(Path(kOpenOrders) / transactionId, nullptr);
  player.SetPrivate(Path("PayloadSaved") / product, nullptr);
  return reply;
}

}  // namespace

bool IsSoldOut(const Services& services, const std::string& uid, const std::string& product) {
  const Json payload = services.database.At(PayloadNode(uid, product));
  if (payload.is_null() || !IsOnceOnly(payload)) return false;
  if (SaleOf(services, uid, payload) == Sale::kBoughtAlready) return true;
  // Nor while an earlier order of it waits to be granted.
  const Json& open = services.database.At(PrivateNode(uid) / kOpenOrders);
  if (!open.is_object()) return false;
  for (const auto& [transactionId, unused] : open.items()) {
    if (Text(services.database.At(StoreOrderNode(transactionId)), "product_id") == product) {
      return true;
    }
  }
  return false;
}

Path StoreOrderNode(const std::string& transactionId) {
  return Path("Private/StoreOrders") / transactionId;
}

void AddPurchaseFunctions(Services& services) {
  services.functions.Add("SavePurchasePayload", SavePurchasePayload);
  services.functions.Add("ProcessIAPV2", ProcessIAPV2);
}

}  // namespace server
