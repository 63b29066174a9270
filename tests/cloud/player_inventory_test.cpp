/*
 * Checks how PlayerInventory merges items into what is held, and how ItemSelection asks for
 * missing default items. The fixture gives the fake player a fresh inventory and keeps a reference
 * to it, so the tests change the player's own object. Grants arrive either as a number of days or
 * as an item with an end date.
 */
#include "app/item_selection.h"
#include "engine/json.h"
#include "tests/app/fake_player.h"

namespace {

class InventoryTest : public SignedInTest {
 protected:
  PlayerInventory& inventory = player.inventory.emplace();
};

TEST_F(InventoryTest, AGrantNeverShortensWhatIsHeld) {
  const JDateTime permanent(-1);
  const struct {
    const char* what;
    std::optional<JDateTime> held;
    int days;
    JDateTime end;
  } cases[] = {
      {"new", {}, 30, FromNow(30 * kDay)},
      {"new and permanent", {}, -1, permanent},
      {"running", FromNow(kDay), 2, FromNow(3 * kDay)},
      {"expired", FromNow(-9 * kDay), 2, FromNow(2 * kDay)},
      {"made permanent", FromNow(kDay), -1, permanent},
      {"already permanent", permanent, 2, permanent},
  };
  for (const auto& c : cases) {
    inventory.Gifts = {{"Gift_Rose_0", JDateTime(5)}};
    if (c.held) inventory.Gifts.push_back({"Gift_Dates_2", *c.held});
    // Days are added to the later of now and the held end: one day left plus 2 gives 3, while an
    // item that expired 9 days ago gets 2 from now. An end of -1 is permanent and outlasts a grant
    // of days.
    inventory.AddItem("Gift_Dates_2", c.days);
    ASSERT_EQ(inventory.Gifts.size(), 2) << c.what;
    EXPECT_EQ(inventory.Gifts[0].EndDate.value, 5) << c.what;
    EXPECT_EQ(inventory.Gifts[1].EndDate.value, c.end.value) << c.what;
  }
}

TEST_F(InventoryTest, RentingAgainReplacesTheExpiredEntry) {
  inventory.AddItem({"Marble_Gem_4", FromNow(-kDay)});
  inventory.AddItem({"Marble_Gem_4", FromNow(kDay)});
  ASSERT_EQ(inventory.Marbles.size(), 1);
  EXPECT_EQ(inventory.Marbles[0].EndDate, FromNow(kDay));
}

TEST_F(InventoryTest, FramesGainLevels) {
  inventory.AddItem("Frame_Brass_1", -1);
  inventory.AddItem("Frame_Royal_Leveled", -1);
  // A second grant raises the leveled frame to 2, while the plain one has no levels and stays at
  // 0.
  inventory.AddItem("Frame_Royal_Leveled", -1);
  EXPECT_EQ(inventory.GetItem("Frame_Brass_1")->ItemLevel, 0);
  EXPECT_EQ(inventory.GetItem("Frame_Royal_Leveled")->ItemLevel, 2);
}

TEST_F(InventoryTest, IdsThatCannotBeHeldChangeNothing) {
  for (const char* id : {"Bundle_A_0", "marble_Gem_4", "Frame_Short", ""}) inventory.AddItem(id, 1);
  EXPECT_EQ(ToJson(inventory), ToJson(PlayerInventory()));
}

TEST_F(InventoryTest, MissingDefaultsAreAskedForOnce) {
  catalogue.Items.Marbles = {DefaultItem("Marble_Solid_0")};
  ItemSelection::CheckDefaults(inventory);
  EXPECT_TRUE(player.calls.isEmpty());

  // This bubble is not held, so the selection has to end at the default one.
  ItemSelection::Current().Equip(Stats::Type::Bubble, "Bubble_Gold_5");
  catalogue.Items.Bubbles = {DefaultItem("Bubble_Plain_0")};
  catalogue.Items.Gifts = {DefaultItem("Gift_Rose_0")};
  ItemSelection::CheckDefaults(inventory);
  ASSERT_EQ(player.calls, QStringList{"defaults"});

  PlayerInventory granted;
  // The same gift comes twice, and the first entry wins: 5 stays and 9 is dropped.
  granted.Gifts = {{"Gift_Rose_0", JDateTime(5)}, {"Gift_Rose_0", JDateTime(9)}};
  player.grantDefaults(granted);
  ASSERT_EQ(inventory.Gifts.size(), 1);
  EXPECT_EQ(inventory.Gifts[0].EndDate.value, 5);
  EXPECT_EQ(ItemSelection::Current().Bubble(), "Bubble_Plain_0");
}

}  // namespace
