#include <gtest/gtest.h>

#include "account/player/pelmora_player.h"
#include "economy/purchases/purchaser.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/language.h"
#include "kits/store/desktop_store.h"
#include "menu/season_pass/season_pass_manager.h"
#include "tests/journeys/account_fixture.h"
#include "tools/pilot/items.h"

namespace {

// A guest some way into the season, on the season pass page, against the local server.
class SeasonPassJourney : public AccountJourney {
 protected:
  void SetUp() override {
    server.Admin({"config", "EnableOnboardingV2", "false"});
    SignInAsGuest(Launch(), "Sami");
    pilot->Advance(3);
    server.Admin({"set", Node("/MissionsStats"),
                  R"({"SeasonPass": {"Id": "season_1", "Progress": 420,
                      "ClaimedNormalRewardLevels": [], "ClaimedPremiumRewardLevels": []}})"});
    Hear([] { return PelmoraPlayer::LocalPlayer().MissionsStats.SeasonPass->Progress == 420; },
         "the record");
    BackManager::UnwindAll();
    pilot->Advance(1);
    SeasonPassManager::Open();
    pilot->Wait("SeasonHeader");
    pilot->Advance(1);
  }

  static SeasonPassManager& page() { return *LevelTwoParent::Get<SeasonPassManager>(); }
  Json Season(const char* child) { return Own(QString("/MissionsStats/SeasonPass/") + child); }
};

// The server grants a reached level's free reward once; a skip that it refuses costs nothing and
// can be tried again, and the one it takes raises the level.
TEST_F(SeasonPassJourney, AClaimIsGrantedOnceAndAFailedSkipCanBeTriedAgain) {
  const qint64 coins = PelmoraPlayer::Stats().Coins;
  page().Claim(0, false);
  pilot->Until([&] { return Season("ClaimedNormalRewardLevels") == Json::array({1}); }, "claim");
  Hear([&] { return PelmoraPlayer::Stats().Coins == coins + 300; }, "the coins");
  pilot->Advance(1);
  // Closes the reward and the page with it, which opens again as the player left it.
  BackManager::UnwindAll();
  pilot->Advance(1);
  SeasonPassManager::Open();
  pilot->Wait("SeasonHeader");
  pilot->Advance(1);
  page().Claim(0, false);
  pilot->Advance(2);
  EXPECT_EQ(Season("ClaimedNormalRewardLevels"), Json::array({1})) << "nothing twice";

  const int level = page().level();
  server.Admin({"fail", "SkipSeasonPassLevel", "500"});
  // The skip sits on level 5, below the fold of the track.
  page().Skip();
  pilot->WaitAndTap("AcceptButton");
  pilot->Until([] { return !GenericPopUp::IsLoading(); }, "the refusal");
  pilot->Advance(1);
  EXPECT_TRUE(page().skipEnabled()) << "a failed skip leaves the button to try again";
  EXPECT_EQ(Season("Progress"), Json(420));

  server.Admin({"fail", "SkipSeasonPassLevel", "0"});
  page().Skip();
  pilot->WaitAndTap("AcceptButton");
  pilot->Until([&] { return Season("Progress") == Json(492); }, "the skip");
  Hear([&] { return !GenericPopUp::IsLoading(); }, "the redrawn page");
  EXPECT_EQ(page().level(), level + 1);
  EXPECT_FALSE(GenericPopUp::IsLoading());
  EXPECT_TRUE(page().skipEnabled());
}

// Two days on by the game's clock, which the server's follows, the page lists the missions of the
// day that the server counts, whatever the device's own clock says.
class SeasonPassLater : public SeasonPassJourney {
 protected:
  void SetUp() override {
    clockShiftMs = 2 * 86'400'000LL;
    SeasonPassJourney::SetUp();
  }
};

TEST_F(SeasonPassLater, ListsTheMissionsOfTheDayThatTheServerCounts) {
  ASSERT_FALSE(page().dailyMissions().isEmpty());
  for (const QVariant& row : page().dailyMissions()) {
    EXPECT_TRUE(row.toMap()["id"].toString().startsWith("day5_"))
        << row.toMap()["id"].toString().toStdString();
  }
}

// The track's cosmetic that is lent for a week says so with the count's own words.
TEST_F(SeasonPassJourney, ALentItemOfTheTrackReadsItsDaysInEitherLanguage) {
  const auto days = [] {
    return page().rows().value(7).toMap()["normal"].toMap()["amount"].toString();
  };
  EXPECT_EQ(days(), "7 Days");
  Language::Set(Language::Arabic);
  BackManager::UnwindAll();
  pilot->Advance(1);
  SeasonPassManager::Open();
  pilot->Wait("SeasonHeader");
  pilot->Advance(1);
  EXPECT_EQ(days(), "7 أيام");
  Language::Set(Language::English);
}

// Every mission of the day and of the week is read to its end, in either language: a title
// that one line cannot hold takes a second.
TEST_F(SeasonPassJourney, EveryMissionTitleIsReadToItsEnd) {
  for (const Language::Id language : {Language::English, Language::Arabic}) {
    Language::Set(language);
    BackManager::UnwindAll();
    pilot->Advance(1);
    SeasonPassManager::Open();
    pilot->Wait("SeasonHeader");
    for (const int tab : {1, 2}) {
      page().SwitchTab(tab);
      pilot->Advance(1);
      int titles = 0;
      for (const QQuickItem* item : items::Named(*pilot->app().stage().canvas())) {
        if (item->objectName() != "MissionTarget" || !item->isVisible()) continue;
        ++titles;
        EXPECT_FALSE(item->property("truncated").toBool())
            << item->property("text").toString().toStdString();
      }
      EXPECT_GT(titles, 0) << "the missions of tab " << tab;
    }
  }
  Language::Set(Language::English);
}

// On the track, in either language, the skip stands clear under its level's marker, inside the
// list, and every reward's amount is read to its end.
TEST_F(SeasonPassJourney, TheSkipHasItsRoomAndEveryRewardReadsWhole) {
  for (const Language::Id language : {Language::English, Language::Arabic}) {
    SCOPED_TRACE(language);
    Language::Set(language);
    BackManager::UnwindAll();
    pilot->Advance(1);
    SeasonPassManager::Open();
    pilot->Wait("SeasonHeader");
    pilot->Advance(1);
    QQuickItem& canvas = *pilot->app().stage().canvas();
    const auto box = [&](const QQuickItem* item) {
      return item->mapRectToItem(&canvas, QRectF(0, 0, item->width(), item->height()));
    };
    int amounts = 0, skips = 0;
    for (const QQuickItem* item : items::Named(canvas)) {
      if (item->objectName() == "Amount" && item->property("text").toString() != "") {
        ++amounts;
        EXPECT_FALSE(item->property("truncated").toBool())
            << item->property("text").toString().toStdString();
      }
      if (item->objectName() != "SkipLevel" || !item->isVisible()) continue;
      ++skips;
      const QRectF skip = box(item);
      EXPECT_TRUE(box(items::Find(canvas, "ProgressScroll")).contains(skip)) << "inside the list";
      for (const QQuickItem* sibling : item->parentItem()->childItems()) {
        if (sibling->objectName() == "Level" || sibling->objectName() == "Rewards") {
          EXPECT_FALSE(box(sibling).intersects(skip))
              << "clear of " << items::Path(*sibling).toStdString();
        }
      }
    }
    EXPECT_GT(amounts, 4);
    EXPECT_EQ(skips, 1);
  }
  Language::Set(Language::English);
}

}  // namespace

namespace {

// A new guest who buys the pass in the store and then takes the track's first premium reward.
class NewSeasonPassHolder : public AccountJourney {
 protected:
  void TearDown() override {
    DesktopStore::script = {};
    AccountJourney::TearDown();
  }
  Json Claimed() { return Own("/MissionsStats/SeasonPass/ClaimedPremiumRewardLevels"); }
  Json Inventory() {
    return Stored("Private/Players/" + PelmoraPlayer::MiniProfile().UserId + "/Inventory");
  }
};

TEST_F(NewSeasonPassHolder, BuysThePassInTheStoreAndClaimsAPremiumRewardOnce) {
  server.Admin({"config", "EnableOnboardingV2", "false"});
  SignInAsGuest(Launch(), "Sami");
  pilot->Until([] { return Purchaser::Instance()->IsInitialized(); }, "the product list");
  pilot->WaitAndTap("StoreTab");
  pilot->WaitAndTap("SeasonPassBuyButton");
  pilot->WaitAndTap("SeasonPassPurchase/BuyButon");
  pilot->WaitAndTap("PaymentPay");
  pilot->WaitAndTap("SingleButton");
  pilot->Until([] { return !GenericPopUp::IsLoading(); }, "the veil to lift");
  Hear([] { return PelmoraPlayer::Stats().HasSeasonPass(); }, "the pass");

  BackManager::UnwindAll();
  pilot->Advance(1);
  SeasonPassManager::Open();
  pilot->Wait("SeasonHeader");
  pilot->Advance(1);
  auto& page = *LevelTwoParent::Get<SeasonPassManager>();
  EXPECT_TRUE(page.owned());
  const Json inventory = Inventory();
  page.Claim(0, true);
  pilot->Until([&] { return Claimed() == Json::array({1}); }, "the claim");
  pilot->Until([] { return !GenericPopUp::IsLoading(); }, "the reward");
  const Json granted = Inventory();
  EXPECT_NE(granted, inventory) << "the level's cosmetic is the player's";

  pilot->Advance(1);
  BackManager::UnwindAll();
  pilot->Advance(1);
  SeasonPassManager::Open();
  pilot->Wait("SeasonHeader");
  pilot->Advance(1);
  LevelTwoParent::Get<SeasonPassManager>()->Claim(0, true);
  pilot->Advance(2);
  EXPECT_FALSE(GenericPopUp::IsLoading());
  EXPECT_EQ(Claimed(), Json::array({1}));
  EXPECT_EQ(Inventory(), granted) << "nothing twice";
}

}  // namespace
