#include "tests/server/server_fixture.h"

namespace server {
namespace {

constexpr auto kVerifier = "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk";
constexpr auto kChallenge = "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM";

// The publisher's perks: listed and redeemed there, then granted once here.
class ChurnPublisherServer : public ServerTest {
 protected:
  ChurnPublisherServer() : me_(NewPlayer()), bearer_(SignInAtPublisher("sami@sorvane.local")) {
    EXPECT_EQ(Link(bearer_, me_).status, 200);
    Set("GameData/SorvanePlusItems", R"([
      {"Id": "plus_weekly", "BundleContents": [{"Id": "Coins", "Amount": 100}]},
      {"Id": "plus_monthly", "BundleContents": [{"Id": "Gems", "Amount": 7},
                                                {"Id": "Frame_Pearl_3", "Amount": 7}]}])"_j);
  }

  Fields SignInAtPublisher(const std::string& login) {
    const Fields query = {{"client_id", "pelmora"},          {"response_type", "code"},
                          {"redirect_uri", kRedirect},       {"code_challenge", kChallenge},
                          {"code_challenge_method", "S256"}, {"login_hint", login}};
    const std::string link =
        Http("GET", "/publisher/api/o/authorize/?" + query.ToForm()).headers.Get("location");
    const Json body = {{"grant_type", "authorization_code"},
                       {"code", link.substr(link.find('=') + 1)},
                       {"code_verifier", kVerifier},
                       {"client_id", "pelmora"},
                       {"redirect_uri", kRedirect}};
    const Json reply = Json::parse(Http("POST", "/publisher/api/o/get-token/", body.dump()).body);
    return {{"Authorization", "Bearer " + reply["results"]["access_token"].get<std::string>()}};
  }
  Response Link(const Fields& bearer, const Account& player) {
    return Http("POST", "/publisher/api/player/set-player-id/",
                Json{{"player_id", player.uid}}.dump(), bearer);
  }
  Json Inventory(const Fields& bearer) {
    return Json::parse(Http("GET", "/publisher/api/player/inventory/", "", bearer).body);
  }
  Json Inventory() { return Inventory(bearer_); }
  Response RedeemAll(const Fields& bearer) {
    return Http("POST", "/publisher/api/player/inventory/redeem-all/", "", bearer);
  }
  Response RedeemAll() { return RedeemAll(bearer_); }
  Response Grant(const Account& who, const Json& items) {
    return Call(who, "RedeemSorvanePlusItems",
                {{"redeemedItems", Json{{"RedeemedItems", items}}.dump()}});
  }
  static Json Brought(const std::vector<std::string>& ids, const std::string& product = "") {
    Json items = Json::array();
    for (const std::string& id : ids) items.push_back({{"BundleId", id}, {"ProductId", product}});
    return items;
  }

  static constexpr auto kRedirect = "pelmora://sorvane/connect";
  Account me_;
  Fields bearer_;
};

TEST_F(ChurnPublisherServer, RedeemedPerksAreGrantedOnceWhateverTheClientNamesThem) {
  const std::string weekly = server_->Admin({"perk", "sami@sorvane.local", "plus_weekly"});
  const std::string monthly = server_->Admin({"perk", "Sami@Sorvane.local", "plus_monthly"});
  server_->Admin({"perk", "someone@sorvane.local", "plus_monthly"});
  const Json wallet = Get(me_.Node() + "/ProfileStats");
  const auto added = [&](const Account& who, const char* currency) {
    return Stat(who, currency).get<std::int64_t>() - wallet[currency].get<std::int64_t>();
  };
  const Json listed = Inventory();
  ASSERT_EQ(listed["status_code"], 200);
  ASSERT_EQ(listed["results"]["items"].size(), 2u) << listed;

  // Not redeemed at the publisher yet: nothing is granted.
  EXPECT_EQ(Grant(me_, Brought({weekly})).status, 216);
  ASSERT_EQ(RedeemAll().status, 200);
  EXPECT_EQ(Inventory()["results"]["items"], Json::array());

  // The client calls both perks monthly ones; the publisher's record says otherwise.
  const Response granted = Grant(me_, Brought({weekly, monthly}, "plus_monthly"));
  ASSERT_EQ(granted.status, 200) << granted.body;
  EXPECT_EQ(added(me_, "Coins"), 100);
  EXPECT_EQ(added(me_, "Gems"), 7);
  EXPECT_NE(Json::parse(granted.body)["NewUserInventory"].dump().find("Frame_Pearl_3"),
            std::string::npos);

  // A retry after a lost reply succeeds and grants nothing twice; another player gets nothing.
  EXPECT_EQ(Grant(me_, Brought({weekly, monthly})).status, 200);
  EXPECT_EQ(added(me_, "Coins"), 100);
  const Account other = NewPlayer();
  EXPECT_EQ(Grant(other, Brought({weekly})).status, 217);
  EXPECT_EQ(added(other, "Coins"), 0);
}

// The stand-in vouches for whoever names an address, so another player may list and redeem the
// perks there; they still go only to the player whom the account linked first.
TEST_F(ChurnPublisherServer, APerkGoesOnlyToThePlayerLinkedWithTheAccountThatOwnsIt) {
  server_->Admin({"perk", "sami@sorvane.local", "plus_weekly"});
  const Account thief = NewPlayer();
  const Fields thiefBearer = SignInAtPublisher("sami@sorvane.local");
  const Json listed = Inventory(thiefBearer)["results"]["items"];
  ASSERT_EQ(listed.size(), 1u) << listed;
  const std::string perk = listed[0]["id"];
  EXPECT_EQ(Link(thiefBearer, thief).status, 409);
  EXPECT_EQ(Link(thiefBearer, me_).status, 200);
  ASSERT_EQ(RedeemAll(thiefBearer).status, 200);

  const Json thiefCoins = Stat(thief, "Coins"), myCoins = Stat(me_, "Coins");
  EXPECT_EQ(Grant(thief, Brought({perk})).status, 217);
  EXPECT_EQ(Stat(thief, "Coins"), thiefCoins);
  ASSERT_EQ(Grant(me_, Brought({perk})).status, 200);
  EXPECT_EQ(Stat(me_, "Coins").get<std::int64_t>(), myCoins.get<std::int64_t>() + 100);

  // An account that linked no player of the game has its perks granted to nobody.
  const Fields noor = SignInAtPublisher("noor@sorvane.local");
  server_->Admin({"perk", "noor@sorvane.local", "plus_weekly"});
  const std::string unlinked = Inventory(noor)["results"]["items"][0]["id"];
  RedeemAll(noor);
  EXPECT_EQ(Grant(me_, Brought({unlinked})).status, 217);
  EXPECT_EQ(Link(noor, thief).status, 200);
  EXPECT_EQ(Grant(thief, Brought({unlinked})).status, 200);
}

TEST_F(ChurnPublisherServer, MalformedRecordsAreRefusedWithNothingGranted) {
  const std::string weekly = server_->Admin({"perk", "sami@sorvane.local", "plus_weekly"});
  RedeemAll();
  const Json coins = Stat(me_, "Coins");
  for (const Json& items : {Brought({"../Perks"}), Brought({""}), Json::array(),
                            Json(std::vector<Json>(51, Brought({weekly})[0])), Json("text")}) {
    EXPECT_EQ(Grant(me_, items).status, 400) << items;
  }
  EXPECT_EQ(Call(me_, "RedeemSorvanePlusItems", {{"redeemedItems", "{"}}).status, 400);
  EXPECT_EQ(Stat(me_, "Coins"), coins);
  // The inventory wants the publisher's token.
  EXPECT_EQ(Http("GET", "/publisher/api/player/inventory/").status, 401);
}

}  // namespace
}  // namespace server
