/*
 * Follows a purchase from the saved payload through the store's charge to the grant, and checks
 * refusals, repeats and refunds along the way. Save records what an order is for, Charge and Pay
 * create the order at the store, and Process hands its transaction id over to be granted; some
 * tests change that order on purpose. The state they check lies in the player's stats, in
 * Private/StoreOrders and in the player's StoreOpenOrders. Time is the fixture's now_, which tests
 * move by hand past the few seconds in which a second payload for a product is kept out.
 */
#include <map>

#include "tests/server/server_fixture.h"

namespace server {
namespace {

// The dollar cents of each product's tile: a catalogue price of 3 sells at 2.99.
const std::map<std::string, int> kSellingCents = {
    {"coins_3", 299}, {"no_ads_5", 499}, {"pass_10", 999},  {"gems_1", 99},
    {"offer_5", 499}, {"first_1", 99},   {"bundle_10", 999}};

// Pays for products at the server's store, and has the orders fulfilled.
class Purchases : public ServerTest {
 protected:
  // Fills the catalogue that the tests share. The base class is built before the members, so
  // NewPlayer can already be used in the initialisers. friend_ gets no SegmentId here, while me_
  // is put in segment 1 at the end.
  Purchases() : me_(NewPlayer()), friend_(NewPlayer()) {
    Set("GameData/InAppPurchases", R"([
      {"ProductId": "coins_3", "Price": 3, "Amount": 16000, "ItemId": "Coin", "Discount": 0.8},
      {"ProductId": "no_ads_5", "Price": 5, "ItemId": "no_ads"},
      {"ProductId": "pass_10", "Price": 10, "ItemId": "season_pass"}])"_j);
    Set("GameData/GemPurchases",
        R"([{"ProductId": "gems_1", "Price": 1, "Amount": 50, "ItemId": "Gem"}])"_j);
    Set("GameData/NoAdsBundleData", R"({"GemsAmount": 5, "DayAmount": 2})"_j);
    Set("GameData/Offers", R"([{"ProductId": "offer_5", "Price": 5, "Amount": [
      {"Segment": "0", "CoinsAmount": 100},
      {"Segment": "1", "GemsAmount": 7, "Items": [{"Id": "Marble_Swirl_1", "Amount": 3}]}]}])"_j);
    Set("GameData/FirstTimeOfferV2", R"({"ProductId": "first_1", "Price": 1, "Coins": 40})"_j);
    Set("GameData/Bundles", R"([{"BundleId": "purse", "ProductId": "bundle_10",
      "BundleContents": [{"Id": "Voice", "Amount": 2}]}])"_j);
    Set("GameData/BundlePurchases", R"([{"ProductId": "bundle_10", "Price": 10}])"_j);
    // A product missing here has no price outside dollars: gems_1 is left out, and its charge in
    // SAR is refused with 409.
    Set("GameData/StorePrices", R"({"coins_3": {"SAR": 1121}, "bundle_10": {"SAR": 3750}})"_j);
    Json schedule = R"({"Offers": [
      {"OfferId": "o5", "ProductId": "offer_5", "SegmentId": "1"},
      {"OfferId": "o5-plain", "ProductId": "offer_5", "SegmentId": "0"}]})"_j;
    // Both offers began a day ago and run for 7 days, for versions 1.0 to 2.0, so the default
    // version 1.5 of Save falls inside. They share one product and differ in id and segment.
    for (Json& offer : schedule["Offers"]) {
      offer.update({{"StartTime", MakeDate(now_ - kDayMs)},
                    {"Duration", 7},
                    {"MinVersion", "1.0"},
                    {"MaxVersion", "2.0"}});
    }
    // The schedule is kept as JSON text inside a string, not as a tree, so a test that changes it
    // has to parse it and dump it again.
    Set("Private/RemoteConfig/Remote_Offers", schedule.dump());
    Set(me_.Node() + "/ProfileData/MiniProfile/SegmentId", 1);
  }

  // The payload travels as text within the call's own JSON, hence the dump.
  Response Save(const Account& who, const Json& payload, const char* version = "1.5") {
    return Call(who, "SavePurchasePayload",
                {{"purchase_payload", payload.dump()}, {"gameVersion", version}});
  }
  Response Save(const std::string& product) { return Save(me_, {{"product_id", product}}); }
  // At the dollar price of the product's tile, unless another amount is given.
  Response Charge(const Account& who, const std::string& id, const std::string& product = "gems_1",
                  const char* outcome = "pay", const std::string& currency = "USD",
                  std::string cents = {}) {
    const auto tile = kSellingCents.find(product);
    // A product without a tile is sent at 99 cents, so an unknown one such as gems_9 still reaches
    // the store and is refused there for what it is.
    if (cents.empty()) cents = std::to_string(tile == kSellingCents.end() ? 99 : tile->second);
    return Call(who, "StorePay",
                {{"transaction_id", id},
                 {"product_id", product},
                 {"currency", currency},
                 {"amount_cents", cents},
                 {"outcome", outcome}});
  }
  // The transaction id of a new order.
  std::string Pay(const Account& who, const std::string& product, const char* outcome = "pay") {
    // The first id ends in 1001. The number must change with each order, because a charge repeated
    // under an id answers with the first order and creates no new one.
    const std::string id = "PLM-test-order-" + std::to_string(1000 + ++orders_);
    const Response charged = Charge(who, id, product, outcome);
    // ASSERT_EQ needs a function that returns void, so a failed charge is recorded here and the
    // parse below still runs.
    EXPECT_EQ(charged.status, 200) << charged.body;
    return Json::parse(charged.body)["transaction_id"];
  }
  Response Process(const Account& who, const std::string& transaction) {
    const Json details = {{"transaction_id", transaction}};
    // The payload sent here names gems_1 for every order, yet a coins_3 order still grants coins:
    // the order and the payload saved for it decide the grant.
    return Call(who, "ProcessIAPV2",
                {{"purchase_payload", R"({"product_id": "gems_1"})"},
                 {"purchase_details", details.dump()},
                 {"purchase_log_data", "null"}});
  }

  Account me_;
  Account friend_;
  int orders_ = 0;
};

TEST_F(Purchases, APaidOrderIsGrantedOnceAndARepeatIsAnsweredAsTheFirst) {
  const std::int64_t coins = Stat(me_, "Coins");
  ASSERT_EQ(Save("coins_3").status, 200);
  const std::string order = Pay(me_, "coins_3");
  const Response first = Process(me_, order);
  ASSERT_EQ(first.status, 200) << first.body;
  const Json reply = Json::parse(first.body);
  EXPECT_TRUE(reply["success"]);
  EXPECT_EQ(reply["validation"]["id"], order);
  // The 16000 coins at a Discount of 0.8 are granted as 16000 / 0.8 = 20000.
  EXPECT_EQ(reply["result"]["NewPlayerStats"]["Coins"], coins + 20000);
  EXPECT_EQ(Stat(me_, "Coins"), coins + 20000);
  EXPECT_EQ(Stat(me_, "PurchasedFromStore"), true);

  const Response again = Process(me_, order);
  // A repeat differs from the first answer in its status, 201 instead of 200, while the body is
  // the same text.
  EXPECT_EQ(again.status, 201);
  EXPECT_EQ(again.body, first.body);
  EXPECT_EQ(Stat(me_, "Coins"), coins + 20000);
}

TEST_F(Purchases, NobodyIsGrantedAnOrderThatTheyDidNotPayFor) {
  const std::int64_t gems = Stat(me_, "Gems");
  const Json friendsGems = Stat(friend_, "Gems");
  ASSERT_EQ(Save("gems_1").status, 200);
  const std::string mine = Pay(me_, "gems_1");
  // Another player's order and an id that the store never gave out are both answered 403; an id
  // shaped like a path is turned away earlier, as malformed, with 400.
  EXPECT_EQ(Process(friend_, mine).status, 403);
  EXPECT_EQ(Process(me_, "PLM-forged").status, 403);
  EXPECT_EQ(Process(me_, "../Users-V2").status, 400);
  EXPECT_EQ(Charge(me_, "PLM-unknown-product", "gems_9").status, 216);

  // The outcome "later" leaves the order unpaid, so handing it over gives 409 until the admin
  // command settles it as paid. The order in mine is never granted in this test, so the 50 gems
  // counted below come from this one alone.
  const std::string later = Pay(me_, "gems_1", "later");
  EXPECT_EQ(Process(me_, later).status, 409);
  EXPECT_EQ(server_->Admin({"store-settle", later, "paid"}), "ok");
  EXPECT_EQ(Process(me_, later).status, 200);
  EXPECT_EQ(Stat(friend_, "Gems"), friendsGems);
  EXPECT_EQ(Stat(me_, "Gems"), gems + 50);
  // An order paid without a saved payload is kept for when one is saved.
  const std::string unsaved = Pay(me_, "no_ads_5");
  EXPECT_EQ(Process(me_, unsaved).status, 404);
  EXPECT_EQ(Stat(me_, "Gems"), gems + 50);
}

// The store charges the catalogue's price in the currency of the charge, and a product that the
// catalogue prices in dollars only is sold in dollars only.
TEST_F(Purchases, AChargeIsTheCataloguesPriceInItsCurrencyAndNothingElse) {
  // Each row is one charge and its expected status. The right number of dollar cents, 299, does
  // not pass in XAF, for which coins_3 has no price. A listed price is not always charged as it
  // stands: 1121 is, but 3750 is sold at 3749 and refused at 3750.
  const struct {
    const char* product;
    const char* currency;
    const char* cents;
    int status;
  } charges[] = {
      {"coins_3", "USD", "299", 200},    {"coins_3", "USD", "1", 409},
      {"coins_3", "SAR", "1121", 200},   {"coins_3", "SAR", "1", 409},
      {"coins_3", "XAF", "1", 409},      {"coins_3", "XAF", "299", 409},
      {"gems_1", "USD", "99", 200},      {"gems_1", "SAR", "371", 409},
      {"bundle_10", "SAR", "3749", 200}, {"bundle_10", "SAR", "3750", 409},
  };
  int order = 0;
  for (const auto& c : charges) {
    const std::string id = "PLM-currency-order-" + std::to_string(1000 + ++order);
    const Response charged = Charge(me_, id, c.product, "pay", c.currency, c.cents);
    EXPECT_EQ(charged.status, c.status) << c.product << " " << c.currency << " " << c.cents;
    // A refused charge must leave no order behind, so the entry is null exactly when the status is
    // not 200.
    EXPECT_EQ(Get("Private/StoreOrders/" + id).is_null(), c.status != 200) << id;
  }
  // Ids count up from 1001, so 1003 is the third row, coins_3 for 1121 in SAR. The order keeps the
  // dollar price beside the amount charged.
  EXPECT_EQ(Get("Private/StoreOrders/PLM-currency-order-1003/amount_cents"), 1121);
  EXPECT_EQ(Get("Private/StoreOrders/PLM-currency-order-1003/usd_cents"), 299);
}

// Nobody pays twice for what is sold once; an order that reached the store all the same is
// refunded, and answered so, rather than kept paid and never granted.
TEST_F(Purchases, WhatIsSoldOnceIsRefusedBeforePaymentAndASecondPaidOrderIsRefunded) {
  ASSERT_EQ(
      Save(me_, {{"product_id", "bundle_10"}, {"bundle_id", "purse"}, {"category", 2}}).status,
      200);
  const std::string bundle = Pay(me_, "bundle_10");
  // Neither while the first order waits, nor once it is granted in this period.
  EXPECT_EQ(Charge(me_, "PLM-second-bundle-0001", "bundle_10").status, 215);
  ASSERT_EQ(Process(me_, bundle).status, 200);
  EXPECT_EQ(Charge(me_, "PLM-second-bundle-0002", "bundle_10").status, 215);
  // One order in the store means that neither refused charge left an entry.
  EXPECT_EQ(Get("Private/StoreOrders").size(), 1);

  // Two orders that were paid before the payload was saved: the first is granted, the second
  // refunded, and a repeat answers the same.
  const std::string early = Pay(me_, "first_1"), late = Pay(me_, "first_1");
  ASSERT_EQ(Save(me_, {{"product_id", "first_1"}, {"category", 1}}).status, 200);
  ASSERT_EQ(Process(me_, early).status, 200);
  // Taken after the first grant, so that the comparison below shows the refund changed none of the
  // stats.
  const Json stats = Get(me_.Node() + "/ProfileStats");
  const Response refunded = Process(me_, late);
  ASSERT_EQ(refunded.status, 200) << refunded.body;
  const Json reply = Json::parse(refunded.body);
  EXPECT_FALSE(reply["success"]);
  EXPECT_TRUE(reply["refunded"]);
  EXPECT_EQ(reply["validation"]["id"], late);
  EXPECT_EQ(Get("Private/StoreOrders/" + late + "/state"), "refunded");
  // A refund finishes the order, so it leaves the open list just as a granted one does.
  EXPECT_TRUE(Get("Private/Players/" + me_.uid + "/StoreOpenOrders/" + late).is_null());
  EXPECT_EQ(Get(me_.Node() + "/ProfileStats"), stats);
  const Response again = Process(me_, late);
  EXPECT_EQ(again.status, 201);
  EXPECT_EQ(again.body, refunded.body);
  EXPECT_EQ(Charge(me_, "PLM-third-first-offer-01", "first_1").status, 215);
}

TEST_F(Purchases, APayloadIsKeptOutForSecondsAndUntilItsOrderIsFulfilled) {
  EXPECT_EQ(Save("gems_1").status, 200);
  EXPECT_EQ(Save("gems_1").status, 201);
  // Fulfilling the order lets the next payload in at once, without moving the clock. That next
  // payload is never paid for, and so the save after it has to wait out the seconds.
  Process(me_, Pay(me_, "gems_1"));
  EXPECT_EQ(Save("gems_1").status, 200);
  now_ += 6 * kSecondMs;
  EXPECT_EQ(Save("gems_1").status, 200);
  for (const char* product : {"gems_9", "../gems_1", ""}) {
    // The bound leaves room for the names to be refused with different statuses, as long as none
    // of them is accepted.
    EXPECT_GE(Save(product).status, 216) << product;
  }
  EXPECT_TRUE(Get("PurchasePayloads/" + me_.uid + "/gems_9").is_null());
}

TEST_F(Purchases, TheSavedPayloadDecidesWhoReceivesAndWhatIsGranted) {
  const Json gems = Stat(me_, "Gems");
  // A stat that is not a number counts as zero, since get<std::int64_t> throws on a null.
  const std::int64_t friendsGems =
      Stat(friend_, "Gems").is_number() ? Stat(friend_, "Gems").get<std::int64_t>() : 0;
  // other_player_id turns the purchase into a gift: me_ still pays and hands the order over, but
  // the gems and the ReceivedGifts entry go to friend_.
  Save(me_, {{"product_id", "gems_1"}, {"other_player_id", friend_.uid}, {"category", 0}});
  const Response gift = Process(me_, Pay(me_, "gems_1"));
  ASSERT_EQ(gift.status, 200) << gift.body;
  const Json gifts = Stat(friend_, "ReceivedGifts");
  ASSERT_EQ(gifts.size(), 1);
  EXPECT_EQ(gifts[0]["SenderId"], me_.uid);
  EXPECT_EQ(gifts[0]["GiftItemId"], "gems_1");
  EXPECT_EQ(Stat(me_, "Gems"), gems);
  // The pack is the receiver's, not the buyer's.
  EXPECT_EQ(Stat(friend_, "Gems"), friendsGems + 50);

  // Nobody pays for a gift that a block would keep from its receiver.
  now_ += 6 * kSecondMs;
  // The block lies in the receiver's profile under the buyer's uid, and the save is refused before
  // there is an order to pay.
  Set("Users-V2/" + friend_.uid + "/ProfileData/BlockList/" + me_.uid, "\"Sami\""_j);
  EXPECT_EQ(Save(me_, {{"product_id", "gems_1"}, {"other_player_id", friend_.uid}}).status, 400);
  Set("Users-V2/" + friend_.uid + "/ProfileData/BlockList", nullptr);

  now_ += 6 * kSecondMs;
  Save("no_ads_5");
  Save("pass_10");
  Process(me_, Pay(me_, "no_ads_5"));
  Process(me_, Pay(me_, "pass_10"));
  // The time runs for DayAmount, 2 days, from the moment of the grant, so now_ must not move
  // between Process and this check.
  EXPECT_EQ(Stat(me_, "ActiveNoAdsPurchaseTime")["value"], now_ + 2 * kDayMs);
  EXPECT_EQ(Stat(me_, "PurchasedSeasonPasses"), R"(["season"])"_j);
}

TEST_F(Purchases, AnOfferGrantsTheSegmentThatWasBoughtAndABundleItsContents) {
  const Json before = Get(me_.Node() + "/ProfileStats");
  // A payload that the catalogue cannot grant is refused before anybody pays.
  const struct {
    Json payload;
    int status;
  } orders[] = {
      {{{"product_id", "offer_5"}, {"offer_id", "o5"}, {"offer_segment_id", "1"}, {"category", 1}},
       200},
      // An offer is sold once, whatever id the client gives it: the schedule names it.
      {{{"product_id", "offer_5"}, {"offer_id", "o5"}, {"offer_segment_id", "1"}, {"category", 1}},
       216},
      {{{"product_id", "offer_5"},
        {"offer_id", "o5-again"},
        {"offer_segment_id", "1"},
        {"category", 1}},
       216},
      {{{"product_id", "offer_5"},
        {"offer_id", "o5-plain"},
        {"offer_segment_id", "1"},
        {"category", 1}},
       216},
      {{{"product_id", "offer_5"}, {"offer_segment_id", "1"}, {"category", 1}}, 216},
      {{{"product_id", "offer_5"}, {"offer_id", "o5"}, {"offer_segment_id", "9"}, {"category", 1}},
       216},
      {{{"product_id", "offer_5"}, {"category", 0}}, 216},
      {{{"product_id", "first_1"}, {"category", 1}}, 200},
      {{{"product_id", "bundle_10"}, {"bundle_id", "purse"}, {"category", 2}}, 200},
      {{{"product_id", "coins_3"}, {"bundle_id", "purse"}, {"category", 2}}, 216},
  };
  for (const auto& order : orders) {
    // Steps past the wait, so that a refusal here is about the payload and not about the one saved
    // before it.
    now_ += 6 * kSecondMs;
    const Response saved = Save(me_, order.payload);
    EXPECT_EQ(saved.status, order.status) << order.payload;
    if (saved.status == 200) Process(me_, Pay(me_, order.payload["product_id"]));
  }
  // Three rows are accepted: the offer adds 7 gems once, first_1 adds 40 coins and the bundle adds
  // 2 voice tickets.
  EXPECT_EQ(Stat(me_, "Gems"), Integer(before, "Gems") + 7);
  EXPECT_EQ(Stat(me_, "Coins"), Integer(before, "Coins") + 40);
  EXPECT_EQ(Stat(me_, "VoiceTickets"), Integer(before, "VoiceTickets") + 2);
  // The ids stand in the order of purchase. first_1 is recorded under a fixed name instead of its
  // product id, and the bundle is not listed here.
  EXPECT_EQ(Stat(me_, "BoughtOffers"), R"(["o5", "FirstTimeOffer"])"_j);
  EXPECT_NE(Reply(me_, "GetUserInventory").dump().find("Marble_Swirl_1"), std::string::npos);
}

// A scheduled offer is sold only within its days, to its versions and to its own segment's
// players, whatever segment the payload names; an order paid while it ran is granted after.
TEST_F(Purchases, AScheduledOfferIsSoldOnlyInItsDaysVersionsAndSegment) {
  const Json offer5 = {
      {"product_id", "offer_5"}, {"offer_id", "o5"}, {"offer_segment_id", "1"}, {"category", 1}};
  const Json plain = {{"product_id", "offer_5"},
                      {"offer_id", "o5-plain"},
                      {"offer_segment_id", "0"},
                      {"category", 1}};
  // Days counted from 1970: 50 years of 365 days and 12 leap days make 18262, the first day of
  // 2020.
  const std::int64_t year2020 = 18'262 * kDayMs, year2100 = 47'482 * kDayMs;
  // Read before the first change, so every call of schedule starts from the fixture's text and not
  // from the previous window.
  const Json ran = Get("Private/RemoteConfig/Remote_Offers");
  const auto schedule = [&](std::int64_t start, int days) {
    Json offers = Json::parse(ran.get<std::string>());
    // Index 0 is o5; the window of o5-plain stays as the fixture set it.
    offers["Offers"][0].update({{"StartTime", MakeDate(start)}, {"Duration", days}});
    Set("Private/RemoteConfig/Remote_Offers", offers.dump());
  };
  const auto scheduled = [&](std::int64_t start, int days, const char* version = "1.5") {
    schedule(start, days);
    return Save(me_, offer5, version).status;
  };
  EXPECT_EQ(scheduled(year2020, 30), 216);
  EXPECT_EQ(scheduled(year2100, 30), 216);
  // Begun 8 days ago and lasting 7, it ended a day ago. The next case begins one millisecond from
  // now.
  EXPECT_EQ(scheduled(now_ - 8 * kDayMs, 7), 216);
  EXPECT_EQ(scheduled(now_ + 1, 7), 216);
  EXPECT_EQ(scheduled(now_ - kDayMs, 7, "2.1"), 216);
  EXPECT_EQ(scheduled(now_ - kDayMs, 7, "0.9"), 216);
  // A one-time offer lasts its days too.
  EXPECT_EQ(scheduled(now_ - 3 * kDayMs, -2), 216);
  // The other segment's offer is not the player's, whatever the payload says.
  EXPECT_EQ(Save(me_, plain).status, 216);
  EXPECT_EQ(Save(friend_, offer5).status, 216);
  now_ += 6 * kSecondMs;
  // friend_ has no SegmentId and is sold the offer of segment 0.
  EXPECT_EQ(Save(friend_, plain).status, 200);

  EXPECT_EQ(scheduled(now_ - kDayMs, -2), 200);
  const std::string paid = Pay(me_, "offer_5");
  // The window is moved into the past between payment and handover, and the grant must still go
  // through.
  schedule(year2020, 30);
  EXPECT_EQ(Process(me_, paid).status, 200);
  EXPECT_EQ(Stat(me_, "BoughtOffers"), R"(["o5"])"_j);
}

// A product, an offer's segment or a bundle taken out of the catalogue after the payment grants
// nothing and is not answered, so the order is handed over again once it is sold again.
TEST_F(Purchases, WhatIsNoLongerSoldWhenItsOrderIsHandedOverIsRefusedAndTheOrderKeptOpen) {
  // list is the part of the catalogue to replace once the order is paid, and without is what
  // replaces it, lacking what was bought. Paying has to come first, as Save already refuses what
  // the catalogue cannot grant.
  const struct {
    Json payload;
    const char* list;
    Json without;
  } orders[] = {
      {{{"product_id", "coins_3"}}, "GameData/InAppPurchases", Json::array()},
      // Still listed, but as a kind that no grant knows.
      {{{"product_id", "coins_3"}},
       "GameData/InAppPurchases",
       R"([{"ProductId": "coins_3", "Price": 3, "Amount": 16000, "ItemId": "Hat"}])"_j},
      {{{"product_id", "offer_5"}, {"offer_id", "o5"}, {"offer_segment_id", "1"}, {"category", 1}},
       "GameData/Offers",
       R"([{"ProductId": "offer_5", "Amount": [{"Segment": "0", "CoinsAmount": 100}]}])"_j},
      {{{"product_id", "bundle_10"}, {"bundle_id", "purse"}, {"category", 2}},
       "GameData/Bundles",
       Json::array()},
  };
  const Json before = Get(me_.Node() + "/ProfileStats");
  for (const auto& order : orders) {
    now_ += 6 * kSecondMs;
    ASSERT_EQ(Save(me_, order.payload).status, 200) << order.payload;
    const std::string id = Pay(me_, order.payload["product_id"]);
    // Kept so that the same entries can be put back for the second handover.
    const Json sold = Get(order.list);
    Set(order.list, order.without);
    const Json stats = Get(me_.Node() + "/ProfileStats");
    const std::string open = "Private/Players/" + me_.uid + "/StoreOpenOrders/" + id;

    // The refusal must change no stats, store no reply and leave the order open. The 200 after the
    // restore, where a repeat would get 201, shows that the refusal was not taken as the order's
    // final answer.
    EXPECT_EQ(Process(me_, id).status, 216) << order.payload;
    EXPECT_EQ(Get(me_.Node() + "/ProfileStats"), stats) << order.payload;
    EXPECT_TRUE(Get("Private/StoreOrders/" + id + "/reply").is_null()) << order.payload;
    EXPECT_EQ(Get(open), true) << order.payload;

    Set(order.list, sold);
    EXPECT_EQ(Process(me_, id).status, 200) << order.payload;
    EXPECT_TRUE(Get(open).is_null()) << order.payload;
  }
  // Each granted once, when it was sold again.
  EXPECT_EQ(Stat(me_, "Coins"), Integer(before, "Coins") + 2 * 20000);
  EXPECT_EQ(Stat(me_, "Gems"), Integer(before, "Gems") + 7);
  EXPECT_EQ(Stat(me_, "VoiceTickets"), Integer(before, "VoiceTickets") + 2);
}

TEST_F(Purchases, AChargeAskedAgainByItsIdAnswersAsTheFirstAndChargesNothingMore) {
  const Response first = Charge(me_, "PLM-0123456789abcdef");
  ASSERT_EQ(first.status, 200) << first.body;
  // The repeat asks for the outcome "later", yet the paid answer of the first charge comes back,
  // so the new arguments have no effect.
  const Response again = Charge(me_, "PLM-0123456789abcdef", "gems_1", "later");
  EXPECT_EQ(again.status, 200);
  EXPECT_EQ(Json::parse(again.body), Json::parse(first.body));
  EXPECT_EQ(Get("Private/StoreOrders").size(), 1);
  // An id belongs to the player who used it first; another player gets 409, not the order.
  EXPECT_EQ(Charge(friend_, "PLM-0123456789abcdef").status, 409);
  // One id is too short, one holds a slash, which would reach below the order's own node when used
  // in a path, and one holds a space.
  for (const char* id : {"PLM-short", "PLM-0123456789abcdef/x", "PLM 0123456789abcdef"}) {
    EXPECT_EQ(Charge(me_, id).status, 400) << id;
  }
  EXPECT_EQ(Get("Private/StoreOrders").size(), 1);
}

TEST_F(Purchases, APlayerMayKeepOnlyTwentyOrdersUnfinishedAndAGrantFreesOne) {
  ASSERT_EQ(Save("gems_1").status, 200);
  const std::string granted = Pay(me_, "gems_1");
  // Starts at 1 because the paid order above already counts: 1 + 19 = 20 unfinished orders, and
  // the next charge is refused. Unpaid orders count as well as paid ones.
  for (int i = 1; i < 20; ++i) Pay(me_, "gems_1", "later");
  EXPECT_EQ(Charge(me_, "PLM-one-too-many-0001").status, 409);
  // The limit is kept per player, so the orders of me_ do not hold friend_ back.
  EXPECT_EQ(Charge(friend_, "PLM-a-friends-order-01").status, 200);
  ASSERT_EQ(Process(me_, granted).status, 200);
  // The grant brings the count down to 19. The id refused before can be used again, now as a new
  // charge.
  EXPECT_EQ(Charge(me_, "PLM-one-too-many-0001").status, 200);
}

}  // namespace
}  // namespace server
