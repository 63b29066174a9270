/*
 * Drives the older store panel through the pilot and checks the outcome in the panel, in the
 * account on the server, or in both. The fixture signs in a guest, opens the panel by a pilot
 * command and keeps a pointer to the section whose state the tests read. From there rentals, the
 * folding bar and a coin pack are worked by taps on named elements, with the clock advanced in
 * between so that panels can settle before they are read.
 */
#include "account/player/pelmora_player.h"
#include "app/item_selection.h"
#include "base/profile/player_inventory.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "kits/store/desktop_store.h"
#include "store/older/in_store_panel.h"
#include "store/older/store_panel.h"
#include "tests/journeys/account_fixture.h"
#include "tools/pilot/commands.h"

namespace {

using Group = InStorePanel::StoreItemGroups;

// A new guest in the earlier layout of the store, opened from its tab strip.
class ExchangeOlderStore : public AccountJourney {
 protected:
  void SetUp() override {
    // Goes in before Launch(), so that the client starts with the flag already off.
    server.Admin({"config", "EnableOnboardingV2", "false"});
    SignInAsGuest(Launch(), "Sami");
    pilot->Advance(0.5);
    // Nothing in the menu leads here; the pilot opens it.
    PilotCommand::Run(*pilot, "panel older-store");
    pilot->Advance(0.6);
    // A fatal check: if the panel is not up, SetUp ends here and googletest skips the test body,
    // which would otherwise use a null `section`.
    ASSERT_TRUE(LevelTwoParent::Get<StorePanel>()->IsShowing());
    section = LevelTwoParent::Get<InStorePanel>();
  }

  // Builds the element names from its arguments: "Marbles" and "Marble_Swirl_1" tap
  // MarblesButton0, then StoreTile_Marble_Swirl_1.
  void Preview(const QString& group, const QString& id) {
    pilot->WaitAndTap(group + "Button0");
    pilot->Advance(0.8);
    pilot->WaitAndTap("StoreTile_" + id);
    pilot->Advance(0.5);
  }

  InStorePanel* section = nullptr;
};

TEST_F(ExchangeOlderStore, ARentalIsPaidOnTheServerWornAndCountedDown) {
  // Read before renting, so that the later check is on the difference of 1000.
  const qint64 coins = Own("/ProfileStats/Coins").get<qint64>();
  Preview("Marbles", "Marble_Swirl_1");
  EXPECT_EQ(pilot->Text("RentPrice"), "1000 / 7 Days");
  pilot->Tap("RentButton");
  pilot->Wait("SingleButton");
  EXPECT_EQ(pilot->Text("MessageText"), Translation::GetRaw("Rent-Success-Message"));
  pilot->Tap("SingleButton");
  pilot->Gone("LoadingPanel");
  EXPECT_EQ(Own("/ProfileStats/Coins").get<qint64>(), coins - 1000);
  EXPECT_EQ(ItemSelection::Current().Marble(), "Marble_Swirl_1");
  EXPECT_TRUE(section->owned());
  // The server stamped the rental by its own clock, which a busy machine's game clock may trail.
  EXPECT_TRUE(section->timeoutText().startsWith("6d 23h 59m") ||
              section->timeoutText().startsWith("7d 00h 00m"))
      << section->timeoutText().toStdString();
}

TEST_F(ExchangeOlderStore, ARentalThatRunsOutStopsAtZeroAndIsForRentAgain) {
  // The rental ends 2 seconds from now. Preview() advances 0.8 + 0.5 = 1.3 seconds, so the marble
  // is still owned at the first check; another 3.5 seconds carry the clock past the end.
  InventoryItem ending{.ItemId = "Marble_Swirl_1",
                       .EndDate = JDateTime(JDateTime::NowTimestamp().value + 2000)};
  PelmoraPlayer::Inventory().AddItem(ending);
  Preview("Marbles", "Marble_Swirl_1");
  EXPECT_TRUE(section->owned());
  pilot->Advance(3.5);
  EXPECT_EQ(section->timeoutText(), "0d 00h 00m 00s");
  EXPECT_FALSE(section->owned());
  EXPECT_TRUE(pilot->Sees("RentButton"));
}

TEST_F(ExchangeOlderStore, TheGroupBarFoldsAndUnfoldsAndTheCoinsGroupHidesThePreview) {
  pilot->WaitAndTap("BoardsButton0");
  pilot->Advance(0.8);
  EXPECT_EQ(section->barHeight(), InStorePanel::kExpanded);
  pilot->Tap("ExpandButton");
  pilot->Advance(0.5);
  EXPECT_EQ(section->barHeight(), InStorePanel::kCollapsed);
  section->ExpandItemGroups(false);  // Asks for what is there: nothing moves, the next press flips.
  pilot->Advance(0.5);
  EXPECT_EQ(section->barHeight(), InStorePanel::kCollapsed);
  // The bar is collapsed while `expanded` is true, so the field cannot be read as the bar's
  // present height.
  EXPECT_TRUE(section->expanded);
  pilot->Tap("ExpandButton");
  pilot->Advance(0.5);
  EXPECT_EQ(section->barHeight(), InStorePanel::kExpanded);

  pilot->WaitAndTap("StoreTile_Battleground_Desert_1");
  pilot->Advance(0.5);
  // The preview has to be open at this point, or the check that the coins group hides it would
  // prove nothing.
  EXPECT_TRUE(section->bottomActive());
  pilot->Tap("CoinsToggle");
  pilot->Advance(0.5);
  EXPECT_FALSE(section->bottomActive());
  EXPECT_FALSE(section->gridShown());
  pilot->Back();
  pilot->Advance(0.6);
  EXPECT_FALSE(section->IsShowing());
}

TEST_F(ExchangeOlderStore, ACoinPackIsPaidInTheStoreAndGrantedByTheServerOnce) {
  // The script is static and outlives the test, so it is set before the tap and put back to its
  // default at the end.
  DesktopStore::script = {.answer = StoreScript::Answer::Pay};
  const qint64 coins = Own("/ProfileStats/Coins").get<qint64>();
  pilot->WaitAndTap("CoinsButton0");
  pilot->Advance(0.8);
  EXPECT_TRUE(pilot->Text("CoinPack_pelmora_coins_1/PackBuyButton").endsWith("0.99"));
  pilot->Tap("CoinPack_pelmora_coins_5/PackBuyButton");
  // The server's balance is awaited first; the device's own statistics are a separate copy and get
  // their own wait below.
  pilot->Until([&] { return Own("/ProfileStats/Coins").get<qint64>() == coins + 30000; },
               "the coins", 60);
  pilot->Until([] { return !GenericPopUp::IsLoading(); }, "the veil to lift", 30);
  pilot->Until([&] { return PelmoraPlayer::Stats().Coins == coins + 30000; }, "the statistics");
  DesktopStore::script = {};
}

}  // namespace
