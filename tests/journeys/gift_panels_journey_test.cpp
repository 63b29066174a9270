/*
 * Follows two gifts from Sami, whose client runs in this process, to Mona, whose app runs in
 * another. The gift panels are built on a bare component and tapped through their own methods,
 * while Mona's side is played by button names. Balances are noted before the first gift, and later
 * checks compare against them, in Sami's live stats or in the server's stored data. Mona signs in
 * first, so her node is taken before Sami has signed in.
 */
#include "account/player/pelmora_player.h"
#include "economy/purchases/purchaser.h"
#include "engine/world.h"
#include "framework/panels/back_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "kits/store/desktop_store.h"
#include "social/gift_panels/mini_profile_gift_panels.h"
#include "store/packs/package_element.h"
#include "tests/journeys/account_fixture.h"

namespace {

// Mona plays in an app of her own; Sami, here, gives her gifts from her gift view.
class GiftPanelsJourney : public AccountJourney {
 protected:
  // The script is static, so the paying answer set by one test would otherwise still stand for the
  // next test in this process.
  void TearDown() override {
    DesktopStore::script = {};
    AccountJourney::TearDown();
  }

  // Anything but a number at the path, such as a balance not stored yet, reads as 0. Paths start
  // at the root, so a player's node has to come first.
  qint64 Number(const std::string& path) {
    const Json value = Stored(path.c_str());
    return value.is_number() ? value.get<qint64>() : 0;
  }
};

TEST_F(GiftPanelsJourney, TheFreeGiftAndAPackBoughtForMonaReachHerAndSheOpensThem) {
  server.Admin({"config", "EnableOnboardingV2", "false"});
  PilotProcess mona("mona", {"--server", server.Address().c_str()});
  SignInAsGuest(mona, "Mona");
  const std::string monaNode = PlayedNode();
  // The uid is what follows the first slash: the node "Users-V2/abc" gives "abc".
  const QString monaUid = QString::fromStdString(monaNode.substr(monaNode.find('/') + 1));

  SignInAsGuest(Launch(), "Sami");
  pilot->Until([] { return Purchaser::Instance()->IsInitialized(); }, "the product list");
  server.Admin({"set", Node("ProfileStats/Experience"), "5000"});
  Hear([] { return PelmoraPlayer::Stats().Level() >= 3; }, "Sami's level");
  const qint64 samiCoins = PelmoraPlayer::Stats().Coins;
  const qint64 samiGems = PelmoraPlayer::Stats().Gems;
  const qint64 monaCoins = Number(monaNode + "/ProfileStats/Coins");
  const qint64 monaGems = Number(monaNode + "/ProfileStats/Gems");

  Component* host = World::Scene()->Add<Component>();
  auto* panels = new MiniProfileGiftPanels(host);
  panels->Reset(monaUid, host);
  ASSERT_TRUE(panels->coins()->giftButtonShown());
  panels->coins()->Tap(0);
  pilot->Until([&] { return panels->coins()->animating(); }, "the free gift");
  // The box is not animating before it starts either, so this wait means something only after the
  // one above has seen it start.
  pilot->Until([&] { return !panels->coins()->animating(); }, "the box", 10);
  EXPECT_EQ(BackManager::CanBackLocker(), 0);
  Hear([&] { return PelmoraPlayer::Stats().Coins == samiCoins - 100; }, "the coins paid");

  // A pack of gems for her: she has them, and he does not.
  DesktopStore::script.answer = StoreScript::Answer::Pay;
  const auto* pack = panels->gems()->tiles()[0].value<PackageElement*>();
  // The expected amount comes from the tile's own record, so the test holds whatever the first
  // pack contains.
  const qint64 amount = pack->Record().DiscountedAmount();
  panels->gems()->Tap(0);
  pilot->Until([&] { return panels->gems()->animating(); }, "the bought gift", 20);
  pilot->Until([] { return !GenericPopUp::IsLoading(); }, "the veil to lift");
  // The gems are in her balance while the gift is still unopened.
  EXPECT_EQ(Number(monaNode + "/ProfileStats/Gems"), monaGems + amount);
  EXPECT_EQ(Number(Node("ProfileStats/Gems")), samiGems);
  ASSERT_EQ(Stored((monaNode + "/ProfileStats/ReceivedGifts").c_str()).size(), 2u);

  // Her app shows both, and lets her go once both are open.
  mona.Play({"press OpenGiftButton", "advance 1", "press NextButton", "advance 0.5",
             "press OpenGiftButton", "advance 1.5", "back", "advance 1", "gone GiftsHolder"});
  EXPECT_TRUE(Stored((monaNode + "/ProfileStats/ReceivedGifts").c_str()).is_null());
  EXPECT_EQ(Number(monaNode + "/ProfileStats/Coins"), monaCoins + 100);
}

}  // namespace
