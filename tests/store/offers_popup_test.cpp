/*
 * Drives the offers popup and the strip of small offer cards through showing, counting down,
 * closing and emptying. Place sorts an offer's items into tiles in two rows, and Fill turns its
 * prices and amounts into text. In the fixture, Show runs as an entry of the popup queue, and a
 * second entry behind it reveals when the popup gives up its turn. Countdowns are measured from
 * the real clock, so end times are set relative to now. Queue, back handlers, player stats and
 * remote values are shared between tests, so changes are measured from a baseline or undone.
 */
#include "store/offers_popup/offers_popup.h"

#include <gtest/gtest.h>

#include "account/player/pelmora_player.h"
#include "backend/firebase_remote_config_client.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/panels/queuing_manager.h"
#include "store/offers/offer_contents.h"
#include "store/offers_popup/offer_counts.h"
#include "store/offers_popup/offers_panel.h"
#include "store/offers_popup/purchase_popups.h"
#include "store/small_offer/small_offer.h"
#include "tests/support/engine_test.h"

namespace {

using Counting = OfferContents::Counting;
using Kind = OfferContents::Kind;

constexpr qint64 kSecondMs = 1000;

// By default the offer has none of the four currencies, so a test names just what it needs.
MergedOffer Offer(std::vector<RewardItem> items, qint64 coins = 0, qint64 gems = 0, int tickets = 0,
                  bool removesAds = false) {
  return {.OfferId = "desert_week",
          .ProductId = "pelmora_offer_5",
          .SegmentId = "0",
          .VoiceTicketsAmount = tickets,
          .CoinsAmount = coins,
          .GemsAmount = gems,
          .RemovesAds = removesAds,
          .Price = 5,
          .OldPrice = 10,
          .Items = std::move(items),
          .TitleStrings = {"Desert Week", "أسبوع الصحراء"}};
}

// Which tiles land in the currency row, as a string of C (currency row) and I (item row).
std::string Rows(const std::vector<OfferContents::Tile>& tiles) {
  std::string rows;
  for (const auto& tile : tiles) rows += tile.inCurrencyRow ? 'C' : 'I';
  return rows;
}

TEST(OffersPopupTiles, TheCurrencyRowTakesTilesUntilItHoldsFourThings) {
  const std::vector<RewardItem> cosmetics = {
      {"Cardback_Falcon_4", -1}, {"Frame_Pearl_3", 30}, {"Marble_Swirl_1", 7}};
  const struct {
    MergedOffer offer;
    Counting counting;
    std::string rows;
  } cases[] = {
      // Four currencies fill the row.
      {Offer({{"Rare_Box", 1}, {"Frame_Pearl_3", 30}}, 1, 1, 1, true),
       Counting::CurrenciesAndPasses, "II"},
      // The popup counts neither boxes nor cosmetics; a card counts every tile.
      {Offer(cosmetics, 100, 5), Counting::CurrenciesAndPasses, "CCC"},
      {Offer(cosmetics, 100, 5), Counting::EveryTile, "CCI"},
      // Days without ads and the pass count in the popup too.
      {Offer({{"no_ads_7", 7}, {"season_pass", 1}, {"Rare_Box", 1}}, 100, 5),
       Counting::CurrenciesAndPasses, "CCI"},
  };
  // The letters cover item tiles alone, while currencies just use up room. With coins and gems two
  // places are left: counting every tile gives "CCI", and counting currencies and passes leaves
  // all three cosmetics in the row. In the last case the ad-free days and the pass fill it, so the
  // box moves down.
  for (const auto& c : cases) {
    EXPECT_EQ(Rows(OfferContents::Place(c.offer, c.counting)), c.rows) << c.rows;
  }
}

TEST(OffersPopupTiles, UnknownIdsLeaveNoTileAndAnUnknownBoxLooksLikeTheBoxBefore) {
  const auto tiles = OfferContents::Place(Offer({{"Gold_Box_X", 1},
                                                 {"", 3},
                                                 {"Coins", 500},
                                                 {"Sword_Blue", 1},
                                                 {"Legendary_Box", 1},
                                                 {"Festival_Box", 2},
                                                 {"Normal_Box", 1},
                                                 {"Character_Hamad_1", -1}}),
                                          Counting::EveryTile);
  ASSERT_EQ(tiles.size(), 5u);
  // The unknown first box has none before it and takes look 0. The legendary box is 2, the unknown
  // festival box repeats that 2, and the normal box returns to 0. The empty id, the coins and the
  // sword leave no tile.
  const int boxes[] = {0, 2, 2, 0};
  for (int index = 0; index < 4; ++index) {
    EXPECT_EQ(tiles[index].kind, Kind::Box) << index;
    EXPECT_EQ(tiles[index].boxIndex, boxes[index]) << index;
  }
  EXPECT_EQ(tiles[4].kind, Kind::Cosmetic);
}

TEST(OffersPopupTiles, PricesAreSoldACentBelowTheCataloguesWholeDollars) {
  OfferContents contents;
  contents.Fill(Offer({}, 40000), Counting::EveryTile);
  EXPECT_EQ(contents.price(), "$4.99");
  EXPECT_EQ(contents.oldPrice(), "$9.99");
  EXPECT_TRUE(contents.oldPriceShown());
  EXPECT_EQ(contents.coinsAmount(), "+40k");
  EXPECT_EQ(contents.gemsAmount(), "");
  MergedOffer cheap = Offer({}, 40000);
  cheap.OldPrice = 0;
  // The same object is filled again, so the old price shown for the first offer must be switched
  // off, not merely left unset.
  contents.Fill(cheap, Counting::EveryTile);
  EXPECT_FALSE(contents.oldPriceShown());
}

// The popups of the menu, each taking its turn from the popup queue.
class OffersPopupQueue : public EngineTest {
 protected:
  OffersPopupQueue() {
    auto* parent = scene().Add<LevelThreeParent>();
    popup_ = parent->Add<OffersPopup>();
    strip_ = parent->Add<OffersPanel>();
    // Taken once the popup and strip exist, so that Handlers counts just what a test adds.
    baseHandlers_ = BackManager::HandlerCount();
  }

  static JDateTime In(qint64 ms) { return JDateTime(JDateTime::NowTimestamp().value + ms); }
  void QueueShow(const MergedOffer& offer, JDateTime end) {
    // The offer and end time are captured by value, because the entry may run after the caller's
    // own objects are gone.
    queue().Enqueue({&owner_, [this, offer, end] { popup_->Show(offer, end); }});
  }
  void QueueNext() {
    // Waits behind the popup, so the counter rises when the popup has freed its turn.
    queue().Enqueue({&owner_, [this] { ++nextRuns_; }});
  }
  static QueuingManager& queue() { return *QueuingManager::Instance(); }
  int Handlers() const { return BackManager::HandlerCount() - baseHandlers_; }

  QObject owner_;
  OffersPopup* popup_;
  OffersPanel* strip_;
  int baseHandlers_ = 0;
  int nextRuns_ = 0;
};

TEST_F(OffersPopupQueue, ClosingAtTheCountdownsEndFreesTheQueueOnceAndDropsTheBackHandler) {
  // The extra half second keeps the checks away from a change of second: after one second 1.5 are
  // left, which reads "01s".
  QueueShow(Offer({}, 100), In(2 * kSecondMs + 500));
  QueueNext();
  RunFor(1);
  EXPECT_TRUE(popup_->IsShowing());
  EXPECT_EQ(popup_->timer(), "0d 00h 00m 01s");
  EXPECT_EQ(Handlers(), 1);
  EXPECT_EQ(nextRuns_, 0);
  RunFor(3);
  EXPECT_FALSE(popup_->IsShowing());
  EXPECT_EQ(nextRuns_, 1);
  EXPECT_EQ(Handlers(), 0);
  EXPECT_EQ(BackManager::CanBackLocker(), 0);
  // A back press now has no popup to close, and lets nothing else through the queue.
  QueueNext();
  // The counting entry that already ran never gives its turn back, so the new one waits behind it.
  // A second release by the closed popup would let it run and raise the count to 2.
  BackManager::Back();
  RunFor(0.5);
  EXPECT_EQ(nextRuns_, 1);
}

TEST_F(OffersPopupQueue, ShowOnTheOpenPopupReplacesItsOfferAndKeepsOneWayOut) {
  QueueShow(Offer({}, 100), In(3600 * kSecondMs));
  QueueNext();
  RunFor(0.5);
  MergedOffer second = Offer({{"Rare_Box", 2}}, 0, 50);
  // A single title has to serve both languages, as the doubled "Falcon" below shows.
  second.TitleStrings = {"Falcon"};
  // This call takes no turn of its own, yet the popup still holds the one from the first Show.
  // Closing must free that turn once, and replacing the offer must not add a second back handler.
  popup_->Show(second, In(7200 * kSecondMs), /*fromQueue=*/false);
  RunFor(0.5);
  EXPECT_EQ(popup_->offerTitle(), QStringList({"Falcon", "Falcon"}));
  // The first offer's 100 coins must be wiped, since the second one has none.
  EXPECT_EQ(popup_->contents()->coinsAmount(), "");
  EXPECT_EQ(popup_->contents()->currencyTiles()->count(), 1);
  EXPECT_EQ(popup_->timer(), "0d 01h 59m 59s");
  EXPECT_EQ(Handlers(), 1);
  BackManager::Back();
  RunFor(0.5);
  EXPECT_FALSE(popup_->IsShowing());
  EXPECT_EQ(nextRuns_, 1);
  EXPECT_EQ(Handlers(), 0);
}

TEST_F(OffersPopupQueue, AOneTimeOfferShowsItsMarkAndNoCountdown) {
  MergedOffer once = Offer({}, 0, 250);
  once.IsOneTime = true;
  popup_->Show(once, In(2 * kSecondMs), /*fromQueue=*/false);
  // Runs past the end time given above; without a countdown nothing closes the popup.
  RunFor(4);
  EXPECT_TRUE(popup_->oneTime());
  EXPECT_TRUE(popup_->IsShowing());
  EXPECT_EQ(popup_->timer(), "");
}

TEST_F(OffersPopupQueue, CardsLeaveTheStripWhenOverAndTheIndicatorFollowsThem) {
  int lit = 0;
  // Adds one for each switch on and takes one for each switch off, so a total of 1 after three
  // cards shows that the later ones did not announce it again.
  OffersPanel::IndicatorChanged.Subscribe(&owner_, [&](bool shown) { lit += shown ? 1 : -1; });
  MergedOffer bought = Offer({}, 100);
  bought.OfferId = "bought";
  MergedOffer endsClosed = Offer({}, 100);
  endsClosed.OfferId = "ends_closed";
  strip_->AddOffer(Offer({}, 100), In(4 * kSecondMs + 500));
  strip_->AddOffer(endsClosed, In(kSecondMs));
  strip_->AddOffer(bought, In(3600 * kSecondMs));
  EXPECT_TRUE(strip_->Indicator());
  EXPECT_EQ(lit, 1);
  RunFor(2);
  // Cards of a closed strip count nothing down, and go only once it opens.
  EXPECT_EQ(strip_->SmallOffers().size(), 3u);
  PelmoraPlayer::Stats().BoughtOffers = {"bought"};
  // Opening clears out both the card that ended while the strip was closed and the one now listed
  // as bought. It also puts the indicator out, although one card is left.
  strip_->Present();
  EXPECT_EQ(strip_->SmallOffers().size(), 1u);
  EXPECT_FALSE(strip_->Indicator());
  EXPECT_FALSE(strip_->noOffers());
  // The remaining card had 4.5 seconds. After two closed and one open, 1.5 are left, and the next
  // 2.5 end it. The strip then stays open and says that it has no offers.
  RunFor(1);
  EXPECT_EQ(strip_->SmallOffers().front()->timeLeft(), "0d 00h 00m 01s");
  RunFor(2.5);
  EXPECT_TRUE(strip_->SmallOffers().empty());
  EXPECT_TRUE(strip_->noOffers());
  EXPECT_TRUE(strip_->IsShowing());
  PelmoraPlayer::Stats().BoughtOffers.clear();
}

TEST_F(OffersPopupQueue, TheStripOpensByItselfOnceARunEverySoManyAppStarts) {
  RemoteValues::OffersMenuVisitInterval = 3;
  strip_->AddOffer(Offer({}, 100), In(3600 * kSecondMs));
  std::vector<int> opened;
  for (int start = 1; start <= 8; ++start) {
    // Clearing the flag and raising the count imitates a new start of the app. With an interval of
    // 3 the strip opens on starts 1, 4 and 7.
    OfferCounts::OffersShownThisSession = false;
    OfferCounts::SetOffersSessionCount(OfferCounts::OffersSessionCount() + 1);
    // A second home-screen start in the same run never opens it again.
    for (int visit = 0; visit < 2; ++visit) {
      if (PurchasePopups::TakeAutomaticOpening(*strip_)) opened.push_back(start);
    }
  }
  EXPECT_EQ(opened, std::vector<int>({1, 4, 7}));

  OfferCounts::OffersShownThisSession = false;
  // Ten would be an opening start at an interval of 3, as 1, 4 and 7 were. The refusals below
  // therefore come from the zero interval, which turns automatic opening off, and then from the
  // empty strip.
  OfferCounts::SetOffersSessionCount(10);
  RemoteValues::OffersMenuVisitInterval = 0;
  EXPECT_FALSE(PurchasePopups::TakeAutomaticOpening(*strip_));
  RemoteValues::OffersMenuVisitInterval = 3;
  OffersPanel empty;
  EXPECT_FALSE(PurchasePopups::TakeAutomaticOpening(empty));
  RemoteValues::OffersMenuVisitInterval = 0;
}

}  // namespace
