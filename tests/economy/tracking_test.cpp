/*
 * Feeds games, sign-ups, ad income and purchases into the conversion tracker and checks the value
 * it settles on. The tracker is static, so its state outlives a test. The fixture therefore
 * empties the stored settings first, reloads the tracker from them and then sets the exchange
 * rates.
 */
#include "engine/stored_settings.h"
#include "kits/attribution/skan_event_tracker.h"
#include "tests/support/engine_test.h"

namespace {

class ConversionTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    StoredSettings::DeleteAll();
    SKANEventTracker::LoadState();
    // Rates count units per dollar, so an amount is divided by its rate: 2.5 EUR / 0.5 is 5
    // dollars.
    SKANEventTracker::exchangeRate = {"2026-12-29", {{"usd", 1.0}, {"eur", 0.5}}};
  }
};

TEST_F(ConversionTest, SignUpAfterFiveMatchesKeepsTheValueAndCountsTheStep) {
  for (int i = 0; i < 5; ++i) SKANEventTracker::OnPlayedGame();
  EXPECT_EQ(SKANEventTracker::currentConversionValue, 5);
  // A sign-up alone is worth 2, which can't pull the 5 down, yet the flag is still set.
  SKANEventTracker::OnSignup();
  EXPECT_EQ(SKANEventTracker::currentConversionValue, 5);
  EXPECT_TRUE(SKANEventTracker::hasSignedUp);
}

TEST_F(ConversionTest, MoneyClimbsTheLadderAndNeverComesDown) {
  for (int i = 0; i < 2; ++i) SKANEventTracker::OnAdMediation(0.04, "USD");
  EXPECT_EQ(SKANEventTracker::currentConversionValue, 0);
  // Ad income adds up: 0.08 dollars reaches no rung, while this third payment makes 0.12 and gives
  // 7.
  SKANEventTracker::OnAdMediation(0.04, "USD");
  EXPECT_EQ(SKANEventTracker::currentConversionValue, 7);
  SKANEventTracker::OnAdMediation(2.5, "EUR");  // five dollars more
  EXPECT_EQ(SKANEventTracker::currentConversionValue, 12);
  // Neither lifts the value: 0.45 lies below the first purchase rung at 0.49, and XYZ has no rate.
  SKANEventTracker::OnPurchase(0.45, "USD");
  SKANEventTracker::OnPurchase(100, "XYZ");
  EXPECT_EQ(SKANEventTracker::currentConversionValue, 12);
  SKANEventTracker::OnPurchase(0.99, "USD");
  EXPECT_EQ(SKANEventTracker::currentConversionValue, 13);
  SKANEventTracker::OnPlayedGame();
  EXPECT_EQ(SKANEventTracker::currentConversionValue, 13);
}

TEST_F(ConversionTest, RungsAndCoarseValues) {
  EXPECT_EQ(SKANEventTracker::GetCVForPurchase(0.48), 0);
  EXPECT_EQ(SKANEventTracker::GetCVForPurchase(0.49), 11);
  EXPECT_EQ(SKANEventTracker::GetCVForPurchase(4.99), 14);
  EXPECT_EQ(SKANEventTracker::GetCVForPurchase(9.99), 15);
  EXPECT_EQ(SKANEventTracker::GetCVForAdRevenue(1.0), 9);
  EXPECT_EQ(SKANEventTracker::GetCoarseValueForCV(3), "low");
  EXPECT_EQ(SKANEventTracker::GetCoarseValueForCV(9), "medium");
  EXPECT_EQ(SKANEventTracker::GetCoarseValueForCV(10), "high");
}

TEST_F(ConversionTest, StateSurvivesARestartAndOnlyOneCountsAsTrue) {
  SKANEventTracker::OnSignup();
  SKANEventTracker::SaveState();
  // Cleared in memory only, so the 2 below can come from nowhere but the saved state.
  SKANEventTracker::currentConversionValue = 0;
  SKANEventTracker::LoadState();
  EXPECT_EQ(SKANEventTracker::currentConversionValue, 2);
  StoredSettings::SetInt("SKAN_HasSignedUp", 2);
  SKANEventTracker::LoadState();
  EXPECT_FALSE(SKANEventTracker::hasSignedUp);
}

}  // namespace
