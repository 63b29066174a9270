/*
 * Trades shards for items through the season's listings and checks the stored shards and inventory
 * after each attempt. The fixture writes a season around the current time with one good listing
 * and three that fail for different reasons. A refused exchange must leave both the balance and
 * the inventory untouched, so the tests read them again after the status.
 */
#include "tests/server/server_fixture.h"

namespace server {
namespace {

// Shards spent on the season's listings.
class ExchangeServer : public ServerTest {
 protected:
  ExchangeServer() : me_(NewPlayer()) {
    Season(-kDayMs, kDayMs);
    Set(me_.Node() + "/ProfileStats/Shards", {{"Marbles", 25}, {"Frames", 3}});
  }

  void Season(std::int64_t from, std::int64_t to) {
    // The clock is read once, so both dates are measured from the same moment.
    const std::int64_t now = now_;
    // Type picks the kind of shard that pays: 4 takes Marbles and 5 takes Frames, while 9 matches
    // no kind.
    Set("GameData/ExchangeData",
        {{"StartDate", MakeDate(now + from)}, {"EndDate", MakeDate(now + to)}, {"Listings", R"([
      {"Type": 4, "Price": 20, "ItemId": "Marble_Swirl_1", "Id": "swirl"},
      {"Type": 4, "Price": 20, "ItemId": "Marble_Gone_9", "Id": "gone"},
      {"Type": 5, "Price": 10, "ItemId": "Frame_Royal_Leveled", "Id": "royal"},
      {"Type": 9, "Price": 1, "ItemId": "Marble_Pearl_2", "Id": "strange"}])"_j}});
  }

  Response Exchange(const Account& who, const std::string& listing) {
    return Call(who, "ExchangeShards", {{"listingId", listing}});
  }
  Json Shards(const char* type) { return Stat(me_, "Shards")[type]; }
  Json Held(const std::string& id) {
    // The list is named by the part of the id before the underscore plus an "s": "Marble_Swirl_1"
    // is looked up in Marbles. An item that isn't there gives null.
    const std::string list = id.substr(0, id.find('_')) + "s";
    for (const Json& item : Get("Private/Players/" + me_.uid + "/Inventory/" + list)) {
      if (item["ItemId"] == id) return item;
    }
    return nullptr;
  }

  Account me_;
};

TEST_F(ExchangeServer, AListingCostsItsShardsOnceAndGivesTheItemForGood) {
  const Response first = Exchange(me_, "swirl");
  ASSERT_EQ(first.status, 200) << first.body;
  const Json granted = Json::parse(first.body);
  EXPECT_EQ(granted["ItemId"], "Marble_Swirl_1");
  EXPECT_EQ(granted["EndDate"]["value"], -1);
  EXPECT_EQ(Shards("Marbles"), 5);
  EXPECT_EQ(Stat(me_, "LastBalanceChange")["Reason"], "exchange_shards");

  // The same request again, once the item is owned: nothing more is taken.
  EXPECT_EQ(Exchange(me_, "swirl").status, 217);
  EXPECT_EQ(Shards("Marbles"), 5);
}

TEST_F(ExchangeServer, ARentalIsMadePermanentByTheExchange) {
  ASSERT_EQ(Call(me_, "BuyItem", {{"itemType", "Marbles"}, {"itemId", "Marble_Swirl_1"}}).status,
            200);
  // Exactly the price, which must be enough and leave 0.
  Set(me_.Node() + "/ProfileStats/Shards/Marbles", 20);
  ASSERT_EQ(Exchange(me_, "swirl").status, 200);
  EXPECT_EQ(Held("Marble_Swirl_1")["EndDate"]["value"], -1);
  EXPECT_EQ(Shards("Marbles"), 0);
}

TEST_F(ExchangeServer, WhatCannotBeExchangedTakesNothing) {
  const struct {
    const char* listing;
    int status;
  } cases[] = {{"royal", 212}, {"gone", 216}, {"strange", 216}, {"nothing", 216}, {"", 400}};
  // "royal" costs 10 frame shards and the player has 3; the 25 marble shards must not make up for
  // them.
  for (const auto& [listing, status] : cases) {
    SCOPED_TRACE(listing);
    EXPECT_EQ(Exchange(me_, listing).status, status);
  }
  EXPECT_EQ(Shards("Marbles"), 25);
  EXPECT_EQ(Shards("Frames"), 3);
  EXPECT_TRUE(Held("Frame_Royal_Leveled").is_null());
  EXPECT_TRUE(Held("Marble_Pearl_2").is_null());
}

TEST_F(ExchangeServer, NothingIsExchangedOutsideTheSeason) {
  // The first season starts tomorrow, the second ended yesterday. In both, the player could afford
  // the listing.
  for (const auto& [from, to] : {std::pair{kDayMs, 2 * kDayMs}, std::pair{-2 * kDayMs, -kDayMs}}) {
    Season(from, to);
    EXPECT_EQ(Exchange(me_, "swirl").status, 216);
  }
  EXPECT_EQ(Shards("Marbles"), 25);
  EXPECT_TRUE(Held("Marble_Swirl_1").is_null());
}

TEST_F(ExchangeServer, TheCallerIsTheTokensOwnerAndNoField) {
  Account other = NewPlayer();
  const Response forged = Call(other, "ExchangeShards",
                               {{"listingId", "swirl"}, {"uid", me_.uid}, {"userId", me_.uid}});
  // The new player has no shards, so 212 shows that the token's owner was charged and the uid
  // fields were ignored.
  EXPECT_EQ(forged.status, 212);
  EXPECT_EQ(Shards("Marbles"), 25);
  Account stranger = me_;
  stranger.token = "forged";
  EXPECT_EQ(Exchange(stranger, "swirl").status, 401);
  EXPECT_EQ(Shards("Marbles"), 25);
}

}  // namespace
}  // namespace server
