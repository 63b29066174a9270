/*
 * Checks how the player's equipped items are stored, read back and replaced when they are no
 * longer valid. Tests equip through ItemSelection::Current(), then load a separate ItemSelection
 * from the stored settings, as the next start of the app would.
 */
#include "app/item_selection.h"

#include "base/catalogue/catalogue.h"
#include "engine/stored_settings.h"
#include "framework/library/encryption.h"
#include "tests/app/fake_player.h"

namespace {

class ItemSelectionTest : public SignedInTest {
 protected:
  // Uses a fresh object, so the result comes from storage and the catalogue, not from what
  // Current() still holds in memory.
  static ItemSelection AtNextLaunch() {
    ItemSelection selection;
    selection.Load();
    return selection;
  }
};

TEST_F(ItemSelectionTest, IsStoredEncipheredAndReadBack) {
  ItemSelection::Current().Equip(Stats::Type::Gift, "Gift_Rose_0");
  // A gift is not part of the selection, so equipping one writes nothing.
  EXPECT_FALSE(StoredSettings::HasKey("ItemSelection"));

  ItemSelection::Current().Equip(Stats::Type::Marble, "Marble_Gem_4");
  EXPECT_EQ(
      Encryption::Decrypt(StoredSettings::GetString("ItemSelection")).value(),
      R"({"_Battleground":"Battleground_Normal_0","_Cardback":"Cardback_BoardBrown_0",)"
      R"("_Character":"Character_Male_0","_Marble":"Marble_Gem_4","_Bubble":"Bubble_Plain_0",)"
      R"("_FontColor":"FontColor_Ivory_0","_Frames":"Frame_Plain_0"})");
  EXPECT_EQ(AtNextLaunch().Marble(), "Marble_Gem_4");
  EXPECT_EQ(ItemSelection::Current().MarbleIndex(), 4);
}

TEST_F(ItemSelectionTest, ADamagedOneGivesTheFirstDefaultThatTheAppCanDraw) {
  // The first default has no art in this app and is passed over. With no catalogue at all, the
  // built-in cardback is used.
  catalogue.Items.Cardbacks = {DefaultItem("Cardback_Future_99"), DefaultItem("Cardback_Palm_3")};
  StoredSettings::SetString("ItemSelection", "not a cipher text");
  EXPECT_EQ(AtNextLaunch().Cardback(), "Cardback_Palm_3");
  Catalogue::Current.reset();
  EXPECT_EQ(AtNextLaunch().Cardback(), "Cardback_BoardBrown_0");
}

TEST_F(ItemSelectionTest, WhatIsNoLongerOwnedGoesAtTheNextLaunch) {
  catalogue.Items.Frames = {DefaultItem("Frame_Plain_0")};
  catalogue.Items.Marbles = {DefaultItem("Marble_Solid_0")};
  player.inventory.emplace().AddItem("Frame_Royal_Leveled", 7);
  player.inventory->AddItem("Marble_Gem_4", 7);
  ItemSelection::Current().Equip(Stats::Type::Marble, "Marble_Gem_4");
  ItemSelection::Current().Equip(Stats::Type::Frame, "Frame_Royal_Leveled");
  EXPECT_EQ(player.calls.last(), "wear Frame_Royal_Leveled 1");

  // Only the frame is lost, so the marble stays. Loading also tells the account to wear the
  // default frame, at level 0 instead of 1.
  player.inventory->Frames.clear();
  EXPECT_EQ(AtNextLaunch().Marble(), "Marble_Gem_4");
  EXPECT_EQ(player.calls.last(), "wear Frame_Plain_0 0");
  // A missing inventory must not stop the selection from loading.
  player.inventory.reset();
  EXPECT_EQ(AtNextLaunch().Frames(), "Frame_Plain_0");
}

}  // namespace
