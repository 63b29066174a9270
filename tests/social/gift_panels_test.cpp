/*
 * Checks the gift pages of a mini profile and the opening of a received gift without any server,
 * on a catalogue and a store list built in SetUp. Reset() fills the pages for one receiver, and
 * SelectPackage() starts a box animation that holds the back lock until it ends or is reset. The
 * tests step through that animation with RunFor and read the state at chosen times. The catalogue,
 * the listed products and the player's stats are shared, so SetUp fills them before the panels are
 * made.
 */
#include <QCoreApplication>
#include <QPointer>

#include "account/player/pelmora_player.h"
#include "backend/firebase_remote_config_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "economy/purchases/purchaser.h"
#include "engine/owner.h"
#include "engine/routine.h"
#include "framework/panels/back_manager.h"
#include "framework/popups/feedback_manager.h"
#include "framework/text/translation.h"
#include "social/gift_panels/mini_profile_gift_panels.h"
#include "social/received_gifts/received_gift.h"
#include "store/packs/package_element.h"
#include "tests/support/engine_test.h"

namespace {

InAppPurchase Pack(const QString& id, int order, bool active = true, const QString& kind = "Coin") {
  InAppPurchase pack;
  pack.ProductId = id;
  pack.Order = order;
  pack.Active = active;
  pack.Amount = 100;
  pack.Price = 1;
  pack.ItemId = kind;
  return pack;
}

// Sami, at level 3 with 500 coins, gives to Mona; the store sells all but "coins_unsold".
class GiftPanelsTest : public EngineTest {
 protected:
  void SetUp() override {
    catalogue_ = std::make_shared<GameData>();
    // Experience of 250 has passed 100 and 200, which makes level 3, just enough for SendFreeGift.
    // The 150 used below has passed only 100 and stays at level 2.
    catalogue_->LevelsExperience = {100, 200, 300, 400};
    catalogue_->UnlockLevels.SendFreeGift = 3;
    catalogue_->GiftData = {.GiftAmount = 100, .DailyLimit = 3};
    // "coins_b" and "coins_c" share order 2 and have to keep the order of the catalogue.
    // "coins_off" is listed by the store but not active, and "coins_unsold" is active but not
    // listed, so each fails one of the two conditions.
    catalogue_->InAppPurchases = {Pack("coins_b", 2), Pack("coins_a", 1), Pack("coins_c", 2),
                                  Pack("coins_off", 0, false), Pack("coins_unsold", 0)};
    catalogue_->GemPurchases = {Pack("gems_a", 1, true, "Gem")};
    catalogue_->VoiceTicketPurchases = {Pack("voice_a", 1, true, "Voice")};
    Catalogue::Current = catalogue_;
    // The product list is static and keeps what an earlier test has put in.
    Purchaser::ListedProducts().clear();
    for (const char* id : {"coins_a", "coins_b", "coins_c", "coins_off", "gems_a", "voice_a"}) {
      Purchaser::ListedProducts().push_back(
          {.id = id, .priceCents = 1871, .isoCurrencyCode = "SAR", .localizedPriceString = "x"});
    }
    PelmoraPlayer::Stats().Coins = 500;
    PelmoraPlayer::Stats().Experience = 250;
    host_ = scene().Add<Component>();
    panels_ = new MiniProfileGiftPanels(host_);
    // One back step that counts itself when taken. The tests use it to see whether a press made
    // under the lock is kept, and how often it is carried out.
    back_ = BackManager::RegisterBack(Bind([this] { ++backSteps_; }));
  }
  // The switch is static, and left on it would change the prices that later tests see.
  void TearDown() override { RemoteValues::LocalizedCurrency = false; }

  template <class Function>
  Callback<> Bind(Function function) {
    return {host_, std::move(function)};
  }
  static QStringList Ids(const MiniProfileGiftPanel& panel) {
    QStringList ids;
    for (const QVariant& tile : panel.tiles()) ids << tile.value<PackageElement*>()->productId();
    return ids;
  }

  std::shared_ptr<GameData> catalogue_;
  Component* host_ = nullptr;
  MiniProfileGiftPanels* panels_ = nullptr;
  BackManager::Ticket back_ = 0;
  int backSteps_ = 0;
};

TEST_F(GiftPanelsTest, EachPageSellsItsOwnPacksInOrderThatTheStoreSellsAndTheCatalogueHasOn) {
  panels_->Reset("mona", host_);
  EXPECT_EQ(Ids(*panels_->coins()), QStringList({"coins_a", "coins_b", "coins_c"}));
  EXPECT_EQ(Ids(*panels_->gems()), QStringList({"gems_a"}));
  ASSERT_EQ(panels_->voice()->tiles().size(), 1);
  // The cast gives null for a tile of another type, so this also proves that the voice page makes
  // its own kind of tile.
  EXPECT_TRUE(panels_->voice()->tiles()[0].value<VoiceTicketPackageElement*>());
  // With LocalizedCurrency off the price comes from the catalogue, where 1 is shown as $0.99.
  EXPECT_EQ(panels_->coins()->tiles()[0].value<PackageElement*>()->price(), "$0.99");

  // The store's own currency, and a new set of tiles at each reset.
  RemoteValues::LocalizedCurrency = true;
  // Kept just to compare pointers: the reset must make new tiles and not refill the old ones.
  const QVariant before = panels_->coins()->tiles()[0];
  panels_->Reset("mona", host_);
  const auto* tile = panels_->coins()->tiles()[0].value<PackageElement*>();
  EXPECT_NE(QVariant::fromValue(tile), before);
  // 1871 hundredths make 18.71, with the currency code in front. The store's ready-made text "x"
  // is not used.
  EXPECT_EQ(tile->price(), "SAR 18.71");
  EXPECT_EQ(tile->ribbonPrice(), "SAR 18.71");
}

TEST_F(GiftPanelsTest, TheFreeGiftIsOfferedOnlyToThoseWhoCanSendIt) {
  const struct {
    qint64 coins;
    int experience;
    bool offered;
  } cases[] = {{500, 250, true}, {100, 250, true}, {99, 250, false}, {500, 150, false}};
  // 100 coins are exactly the GiftAmount and enough, 99 are one short. The last case has the coins
  // but not the level.
  for (const auto& given : cases) {
    PelmoraPlayer::Stats().Coins = given.coins;
    PelmoraPlayer::Stats().Experience = given.experience;
    panels_->Reset("mona", host_);
    EXPECT_EQ(panels_->coins()->giftButtonShown(), given.offered) << given.coins;
  }
  EXPECT_FALSE(panels_->gems()->hasFreeGift());
  EXPECT_FALSE(panels_->voice()->hasFreeGift());
}

TEST_F(GiftPanelsTest, TheBoxHoldsBackUntilItHasSlidAwayAndThenTakesOneBackStep) {
  panels_->Reset("mona", host_);
  MiniProfileGifts* coins = panels_->coins();
  coins->SelectPackage(0);
  EXPECT_EQ(BackManager::CanBackLocker(), 1);
  EXPECT_EQ(coins->blankIndex(), 0);
  EXPECT_FALSE(coins->giftButtonInteractable());
  // A press while the lock is held. It must not act now, and it is the one step counted at the end
  // of the animation.
  BackManager::Back();
  EXPECT_FALSE(panels_->voice()->animating());
  panels_->Pick(2);
  EXPECT_EQ(panels_->page(), 0) << "no other page while a gift goes into the box";

  // The comments on these waits give the time since SelectPackage. Each check falls between two
  // stages, so changing the length of one stage moves all those after it.
  RunFor(0.6);
  EXPECT_LT(coins->listAlpha(), 0.1);
  EXPECT_FALSE(coins->boxShown());
  RunFor(1.2);  // 1.8 s
  EXPECT_TRUE(coins->boxShown());
  EXPECT_FALSE(coins->packageInBox());
  RunFor(2.0);  // 3.8 s
  EXPECT_TRUE(coins->packageInBox());
  // The pack is in the box but has shrunk to nothing, so only the glow shows at this moment.
  EXPECT_DOUBLE_EQ(coins->packageScale(), 0);
  EXPECT_DOUBLE_EQ(coins->box()->glowAlpha(), 1);
  EXPECT_FALSE(coins->box()->wrapped());
  RunFor(1.8);  // 5.6 s
  EXPECT_TRUE(coins->box()->wrapped());
  EXPECT_DOUBLE_EQ(coins->box()->lidY(), 0);
  EXPECT_DOUBLE_EQ(coins->box()->glowAlpha(), 0);
  // At 5.6 s the box is wrapped but has not slid away, so the lock still holds and the early press
  // still waits.
  EXPECT_EQ(backSteps_, 0);
  EXPECT_EQ(BackManager::CanBackLocker(), 1);

  RunFor(1.1);  // 6.7 s
  EXPECT_DOUBLE_EQ(coins->boxY(), -200);
  EXPECT_EQ(BackManager::CanBackLocker(), 0);
  EXPECT_EQ(backSteps_, 1) << "the press made during the animation was not kept for later";
  EXPECT_EQ(FeedbackManager::Instance()->simpleInfoMessage(), Translation::Get("Gift-Sent"));
  EXPECT_DOUBLE_EQ(coins->packageScale(), 1) << "the coins page gives its button back whole";

  // The gems page leaves its pack in the box; the next reset makes new tiles anyway.
  back_ = BackManager::RegisterBack(Bind([this] { ++backSteps_; }));
  // The step registered in SetUp has been used, which is why another was registered. Nobody
  // presses back this time: the end of the animation takes the step by itself.
  panels_->gems()->SelectPackage(0);
  RunFor(7);
  EXPECT_EQ(backSteps_, 2);
  EXPECT_DOUBLE_EQ(panels_->gems()->packageScale(), 0);
  panels_->Reset("mona", host_);
  EXPECT_DOUBLE_EQ(panels_->gems()->packageScale(), 1);
  EXPECT_TRUE(panels_->coins()->listShown());
  EXPECT_EQ(panels_->coins()->blankIndex(), -1);
}

TEST_F(GiftPanelsTest, AResetDuringTheAnimationGivesTheLockBackAndTakesNoStep) {
  panels_->Reset("mona", host_);
  panels_->coins()->SelectPackage(2);
  // The free gift has index 0 on the coins page, so the packs start at 1 and index 2 is tile 1.
  // The gems page has no free gift, and there index 0 is the first pack.
  EXPECT_EQ(panels_->coins()->package(), panels_->coins()->tiles()[1].value<QObject*>());
  // Stops in the middle: the box has been out since 1.8 s and the pack is not yet in it.
  RunFor(2.5);
  panels_->Reset("omar", host_);
  EXPECT_EQ(BackManager::CanBackLocker(), 0);
  EXPECT_FALSE(panels_->coins()->animating());
  EXPECT_FALSE(panels_->coins()->boxShown());
  // 2.5 s and 6 s together go well past the 6.7 s of a full run. An animation that had survived
  // the reset would have taken its back step by now.
  RunFor(6);
  EXPECT_EQ(backSteps_, 0);
  // Without a host nothing moves, and nothing is held.
  panels_->coins()->routineHost = nullptr;
  panels_->Reset("mona", nullptr);
  panels_->coins()->SelectPackage(1);
  EXPECT_EQ(BackManager::CanBackLocker(), 0);
  EXPECT_FALSE(panels_->coins()->animating());
}

TEST_F(GiftPanelsTest, AnOpenedGiftShowsWhatItsProductIsInTheCatalogue) {
  // The season pass is in the same list as the coin packs, so the list alone does not tell the
  // kind; its ItemId does.
  catalogue_->InAppPurchases.push_back(Pack("pelmora_season_pass", 9, true, "season_pass"));
  const struct {
    QString product;
    QString shown;
  } cases[] = {{ReceivedGift::kInGameGift, "InGameGift"},
               {"coins_a", "Coins"},
               {"gems_a", "Gems"},
               {"voice_a", "Voice"},
               {"pelmora_season_pass", "SeasonPass"},
               {"gone", ""}};
  for (const auto& given : cases) {
    auto* gift = scene().Add<ReceivedGift>();
    gift->SetGiftProductId(given.product);
    gift->Open();
    EXPECT_EQ(gift->packageKind(), given.shown) << given.product.toStdString();
    // A tile is made only for coins, gems and voice tickets. The in-game gift, the season pass and
    // an unknown product open without one.
    EXPECT_EQ(gift->packageTile() != nullptr,
              given.shown == "Coins" || given.shown == "Gems" || given.shown == "Voice");
    RunFor(1.2);
    // This holds for "gone" as well: the opening runs to its end even when the catalogue does not
    // know the product.
    EXPECT_TRUE(gift->packageShown());
    EXPECT_DOUBLE_EQ(gift->packageY(), 130);
    EXPECT_DOUBLE_EQ(gift->lidAlpha(), 0);
  }
}

// The tile of a closed gift goes a few frames after it, or with the app if that ends first.
TEST_F(GiftPanelsTest, AClosedGiftsTileGoesAfterItOrWithTheApp) {
  const auto closedTile = [&] {
    auto* gift = scene().Add<ReceivedGift>();
    gift->SetGiftProductId("coins_a");
    gift->Open();
    RunFor(0.1);
    // A QPointer turns null when its object is deleted, so the caller can watch the tile after the
    // gift has gone.
    const QPointer<QObject> tile = gift->packageTile();
    EXPECT_TRUE(tile);
    gift->Destroy();
    return tile;
  };
  const QPointer<QObject> later = closedTile();
  RunFor(0.2);
  EXPECT_FALSE(later);

  const QPointer<QObject> unmade = closedTile();
  // No time has run since the gift was destroyed, so the delayed deletion is still waiting and the
  // tile is alive.
  EXPECT_TRUE(unmade);
  // As the engine ends, it drops the calls that it has not made.
  Scheduler::Stop(AppOwner(), Scheduler::Kind::DelayedCall);
  // Objects given to deleteLater() go only when their event is handled. No event loop runs here,
  // so the event is delivered by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(unmade);
}

}  // namespace
