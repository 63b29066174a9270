/*
 * Checks how scheduled offers are merged with catalogue products, and how bundle cards, the buy
 * popup and the offer grid turn their data into text and layout. Schedule and countdown rules take
 * the time as an argument, so those tests use fixed instants and test both sides of a limit. The
 * bundle cards instead live in a signed-in fixture, read its catalogue and a static availability
 * cache, and move on as RunFor lets time pass. The grid checks are plain arithmetic on cell sizes
 * and indexes.
 */
#include "base/catalogue/active_window.h"
#include "framework/library/extensions.h"
#include "framework/library/game_version.h"
#include "framework/popups/generic_pop_up.h"
#include "store/bundles/bundle_countdown.h"
#include "store/bundles/bundle_package_element.h"
#include "store/offers/generic_buy_popup.h"
#include "store/offers/grid_reveal.h"
#include "store/offers/merged_offer.h"
#include "tests/app/fake_player.h"

namespace {

using Currency = Item::CurrencyTypes;
using Duration = BundleData::BundleDuration;
using LoadedOffer = RemoteLoadedOffers::LoadedOffer;

constexpr qint64 kDayMs = 86'400'000;
constexpr qint64 kStart = 1'800'000'000'000;

// One product with three segments, told apart by their contents: coins, ad removal alone, and gems
// with a box. A merge takes the amounts of the segment that the schedule names, and the price is
// common to them all.
Offer CatalogueOffer() {
  Offer offer{.ProductId = "offer_5", .Price = 5, .OldPrice = 10};
  offer.Amount = {{.Segment = "0", .CoinsAmount = 100},
                  {.Segment = "ads", .RemovesAds = true},
                  {.Segment = "1", .GemsAmount = 7, .Items = {{"Rare_Box", 1}}}};
  return offer;
}

// The wide version window lets the offer through by default, so a test that wants it refused
// narrows the window itself. A negative number of days marks a one-time offer.
LoadedOffer Scheduled(const QString& segment, int days) {
  return {.OfferId = "o_" + segment,
          .ProductId = "offer_5",
          .SegmentId = segment,
          .StartTime = JDateTime(kStart),
          .Duration = days,
          .MinVersion = "1.0",
          .MaxVersion = "999.0"};
}

TEST(BundlesOffers, AnOfferRunsFromItsStartToItsEndInclusiveAndOnlyWithContents) {
  const MergedOffer coins = MergedOffer::Merge(CatalogueOffer(), Scheduled("0", 2));
  const MergedOffer adsOnly = MergedOffer::Merge(CatalogueOffer(), Scheduled("ads", 2));
  // No amount in the catalogue has segment "9", so the merged offer is empty. Like the offer that
  // just removes ads, it must count as timed out even at its start and never as started.
  const MergedOffer unknown = MergedOffer::Merge(CatalogueOffer(), Scheduled("9", 2));
  const MergedOffer once = MergedOffer::Merge(CatalogueOffer(), Scheduled("0", -3));
  // Two days of 86,400,000 ms after the start. This very millisecond still belongs to the offer,
  // and the next one is past it.
  const qint64 end = kStart + 2 * kDayMs;
  const struct {
    const MergedOffer& offer;
    qint64 now;
    bool started, timedOut;
  } cases[] = {
      {coins, kStart - 1, false, false},
      {coins, kStart, true, false},
      {coins, end, true, false},
      {coins, end + 1, true, true},
      {adsOnly, kStart, false, true},
      {unknown, kStart, false, true},
      // A one-time offer runs for as many days as its negative length counts.
      {once, kStart + 3 * kDayMs, true, false},
      {once, kStart + 3 * kDayMs + 1, true, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.offer.Started(c.now), c.started) << c.offer.SegmentId.toStdString() << c.now;
    EXPECT_EQ(c.offer.TimedOut(c.now), c.timedOut) << c.offer.SegmentId.toStdString() << c.now;
  }
  EXPECT_TRUE(once.IsOneTime);
  // The schedule's own check, made before any merge, must read the negative length the same way:
  // -3 still runs at exactly three days.
  EXPECT_FALSE(OfferSchedule::TimedOut(Scheduled("0", -3), kStart + 3 * kDayMs));
}

TEST(BundlesOffers, EachScheduledOfferOfAProductMergesWithItsOwnSegment) {
  LoadedOffer old = Scheduled("0", 1);
  // Started five days before kStart and lasting one day, this offer ended four days before the
  // merge's time and is dropped.
  old.StartTime = JDateTime(kStart - 5 * kDayMs);
  LoadedOffer otherVersion = Scheduled("0", 9);
  otherVersion.MinVersion = otherVersion.MaxVersion = "0.1";
  LoadedOffer unreadable = Scheduled("0", 9);
  // A version that cannot be parsed rules the offer out instead of leaving that end of the window
  // open.
  unreadable.MaxVersion = "latest";
  LoadedOffer stray = Scheduled("0", 9);
  stray.ProductId = "offer_404";
  const RemoteLoadedOffers schedule{
      .Offers = {Scheduled("1", 9), old, otherVersion, unreadable, stray, Scheduled("0", 9)}};
  const std::vector<MergedOffer> merged =
      OfferSchedule::MergeOffers({CatalogueOffer()}, schedule, kStart);
  // Two of the six entries survive, in the schedule's order: segment "1" first, then "0". The
  // assertion stops the test before the indexing below could run past the end.
  ASSERT_EQ(merged.size(), 2);
  EXPECT_EQ(merged[0].GemsAmount, 7);
  EXPECT_EQ(merged[0].Items.size(), 1);
  EXPECT_EQ(merged[1].CoinsAmount, 100);
  EXPECT_TRUE(merged[1].Items.empty());
  EXPECT_EQ(merged[0].Price, merged[1].Price);
  EXPECT_TRUE(OfferSchedule::MergeOffers({CatalogueOffer()}, {}, kStart).empty());
}

TEST(BundlesOffers, AVersionWindowHoldsBothEnds) {
  const QString app = VL_GameVersion::Version().appVersion;
  LoadedOffer offer = Scheduled("0", 1);
  offer.MinVersion = offer.MaxVersion = app;
  EXPECT_TRUE(OfferSchedule::Display(offer));
  // An extra component counts as a higher version even when it is zero, so the minimum now lies
  // above the app's own version.
  offer.MinVersion = app + ".0";
  EXPECT_FALSE(OfferSchedule::Display(offer));
}

TEST(BundlesCountdown, TheTextIsRefreshedEverySecondUnderAnHourAndWrittenOnceFromTwoHours) {
  constexpr qint64 kMinute = 60'000, kHour = 60 * kMinute;
  const struct {
    qint64 left;
    const char* format;
    double again;
  } cases[] = {
      {kHour - 1, "{2:D2}m {3:D2}s", 1},
      {kHour, "{1:D2}h {2:D2}m {3:D2}s", 60},
      {2 * kHour, "{1:D2}h {2:D2}m", 0},
      {kDayMs + 1, "{0:D1}d {1:D2}h {2:D2}m", 0},
      // Once the time is up the count ends rather than going below zero.
      {0, "", 0},
      {-5000, "", 0},
  };
  // The second value is the seconds until the text is rewritten. One millisecond under an hour
  // gives 1, exactly an hour gives 60, and exactly two hours gives 0, which means it is written
  // once.
  for (const auto& c : cases) {
    const BundleCountdown::Pass pass = BundleCountdown::PassFor(c.left);
    EXPECT_EQ(pass.format, c.format) << c.left;
    EXPECT_EQ(pass.again, c.again) << c.left;
  }
}

// Every bundle built here has the id "b", and the availability cache is static. It is therefore
// cleared both before and after each test, or a lock set by one test would show on the next one's
// card. The catalogue's record of "bundle_5" is what lets a dollar price be found.
class BundlesCard : public SignedInTest {
 protected:
  BundlesCard() {
    BundleData::BundleAvailabiltyCache.clear();
    catalogue.BundlePurchases = {{.ProductId = "bundle_5", .Price = 5}};
  }
  ~BundlesCard() override { BundleData::BundleAvailabiltyCache.clear(); }

  static BundleData Bundle(Currency currency, float price, const QString& product = {}) {
    return {.BundleId = "b",
            .ProductId = product,
            .IsActive = true,
            .Price = price,
            .CurrencyType = currency,
            .Duration = Duration::Daily,
            .BundleContents = {{"Coins", 12500}, {"Rare_Box", 2}}};
  }
  BundlePackageElement& Card(const BundleData& data) {
    auto* card = scene().Add<BundlePackageElement>();
    card->SetData(data);
    return *card;
  }
};

TEST_F(BundlesCard, ThePriceReadsGemsPlainlyAndDollarsACentBelowTheStoreRecord) {
  const struct {
    BundleData data;
    const char* price;
  } cases[] = {
      {Bundle(Currency::Gem, 50), "50"},
      {Bundle(Currency::Gem, 4.5f), "4.5"},
      {Bundle(Currency::IAP, 5, "bundle_5"), "$4.99"},
      // No record of the product: the catalogue's price, as it stands.
      {Bundle(Currency::IAP, 5, "bundle_404"), "5"},
  };
  // Gem prices are printed without trailing zeros, so 4.5 stays "4.5". A dollar price of 5 with a
  // store record becomes "$4.99", and without one it is shown bare.
  for (const auto& c : cases) EXPECT_EQ(Card(c.data).price(), c.price);
  BundleData odd = Bundle(Currency::Gem, 1);
  // Neither this duration nor the graphic id below has a look of its own, so the card must fall
  // back to the general name and colour.
  odd.Duration = Duration(7);
  odd.GraphicID = 40;
  BundlePackageElement& card = Card(odd);
  EXPECT_EQ(card.name(), QStringList({"BUNDLE", "حزمة"}));
  EXPECT_EQ(card.gradient1(), QColor("#55204d"));
}

TEST_F(BundlesCard, ALockedCardCountsDownAndOpensAtItsReset) {
  // The cache is filled before the card is made, because SetData is where the card finds itself
  // locked. The lock ends in three seconds, and running four carries the card past it.
  BundleData::BundleAvailabiltyCache["b"] = FromNow(3000);
  BundlePackageElement& card = Card(Bundle(Currency::Gem, 20));
  EXPECT_TRUE(card.locked());
  EXPECT_EQ(card.resetTimer(), "00m 03s");
  RunFor(4);
  EXPECT_FALSE(card.locked());
  EXPECT_TRUE(card.resetTimer().isEmpty());
}

TEST_F(BundlesCard, AnAvailabilityThatCannotBeReadLiftsTheVeil) {
  // Nobody is signed in to the database here, so the fresh read before paying fails.
  BundlePackageElement& card = Card(Bundle(Currency::IAP, 5, "bundle_5"));
  card.BuyButtonAction();
  // The failed read has to undo both the loading popup and the card's own checking state, or the
  // buyer could not try again. It must not be mistaken for a locked bundle either.
  EXPECT_FALSE(GenericPopUp::IsLoading());
  EXPECT_FALSE(card.checking());
  EXPECT_FALSE(card.locked());
}

TEST_F(BundlesCard, ContentLinesShowShortAmountsShortAndItemsByTheirDays) {
  const struct {
    RewardItem item;
    QString english;
    bool wide, box;
  } cases[] = {
      {{"Coins", 9999}, "9999", false, false},
      {{"Gems", 10000}, "10k", false, false},
      {{"Voice", 12500}, "12.5k", true, false},
      {{"Legendary_Box", 3}, "3", false, true},
      {{"RemoveAds", -1}, "No ADS", true, false},
      {{"Marble_Swirl_1", 0}, "Permanent", true, false},
      {{"Marble_Swirl_1", 1}, Extensions::ToAbsoluteDaysStrings(1)[0], true, false},
  };
  // Amounts are shortened from 10000 up: 9999 stays whole, while 12500 becomes "12.5k". For a
  // cosmetic the number is days, with 0 meaning permanent.
  for (const auto& c : cases) {
    BundleContentItem line;
    line.SetContent(c.item);
    // value(0) gives an empty string for an empty list, so a line without an amount fails the
    // comparison instead of stopping the run.
    EXPECT_EQ(line.amount().value(0), c.english) << c.item.Id.toStdString();
    EXPECT_EQ(line.longAmount(), c.wide) << c.item.Id.toStdString();
    EXPECT_EQ(line.box(), c.box) << c.item.Id.toStdString();
  }
  // An id of no known kind leaves the line as it was; a read currency is no box.
  BundleContentItem line;
  line.SetContent({"Sticker_Missing_1", 3});
  EXPECT_TRUE(line.amount().isEmpty());
  EXPECT_EQ(line.icon(), "icons/gift");
  line.SetItemWithoutNames({.Amount = 40, .RewardType = GenericRewardType::Coins});
  EXPECT_FALSE(line.box());
  EXPECT_EQ(line.amount().value(0), "40");
}

TEST(BundlesBuyPopup, TheFirstTimeOfferSplitsItsRowsByCountAndListsItsCurrenciesLast) {
  // Indexed by the number of rewards. Up to three fit in one row, four split as 2 and 2, and five
  // as 3 and 2. An ordinary bundle of four differs, with 3 on top and 1 below.
  const int tops[] = {0, 1, 2, 3, 2, 3, 3};
  for (int count = 0; count <= 6; ++count) {
    EXPECT_EQ(GenericBuyPopup::TopRowOfFirstTimeOffer(count), tops[count]) << count;
  }
  EXPECT_EQ(GenericBuyPopup::TopRowOfBundle(4), 3);
  const std::vector<Reward> rewards = GenericBuyPopup::RewardsOf({.Coins = 500, .RemoveAds = true});
  ASSERT_EQ(rewards.size(), 2);
  EXPECT_EQ(rewards[0].RewardType, GenericRewardType::Coins);
  EXPECT_EQ(rewards[1].RewardType, GenericRewardType::RemoveAds);
  // Ad removal is a flag with no quantity, so its reward carries -1.
  EXPECT_EQ(rewards[1].Amount, -1);
}

TEST(BundlesGridReveal, AGridFitsItsColumnsToItsWidthAndAlignsByLanguage) {
  const GridReveal::Grid grid{.cellWidth = 100, .cellHeight = 150, .spacing = 10};
  // 3.6 cells' room takes four columns and shrinks them; 3.4 takes three and widens them.
  const GridReveal::Grid wide = GridReveal::ScaleToFit(grid, 3.6 * 100 + 3 * 10);
  EXPECT_EQ(wide.columns, 4);
  EXPECT_LT(wide.cellWidth, 100);
  EXPECT_DOUBLE_EQ(wide.cellHeight, wide.cellWidth * 1.5);
  // Here the width is 360. Three columns with two gaps leave 340, or about 113 a cell.
  const GridReveal::Grid narrow = GridReveal::ScaleToFit(grid, 3.4 * 100 + 2 * 10);
  EXPECT_EQ(narrow.columns, 3);
  EXPECT_GT(narrow.cellWidth, 100);
  // A width of 40 is less than half a cell, which would round to no columns, so the grid keeps its
  // own count.
  EXPECT_EQ(GridReveal::ScaleToFit(grid, 40).columns, grid.columns);

  // Two cells take 210 of the 400 and sit at the side where reading starts, right when the flag is
  // true. Five would take 540, and a grid that fills the width is centred in either language.
  EXPECT_EQ(GridReveal::AlignmentFor(grid, 2, 400, false), Qt::AlignTop | Qt::AlignLeft);
  EXPECT_EQ(GridReveal::AlignmentFor(grid, 2, 400, true), Qt::AlignTop | Qt::AlignRight);
  EXPECT_EQ(GridReveal::AlignmentFor(grid, 5, 400, true), Qt::AlignTop | Qt::AlignHCenter);
}

TEST(BundlesGridReveal, CellsComeInByDiagonalsAndThoseBeyondTheLastWaveAreLeft) {
  std::vector<std::pair<int, double>> steps;
  for (const auto& step : GridReveal::Schedule(5, 2)) steps.emplace_back(step.cell, step.delay);
  // A cell's wave is its row plus its column, at 0.05 seconds a wave. With two columns, cell 3 is
  // row 1, column 1, so it waits 0.1. Within a wave the lower row comes first, hence 2 before 1.
  const std::vector<std::pair<int, double>> expected = {
      {0, 0}, {2, 0.05}, {1, 0.05}, {4, 0.1}, {3, 0.1}};
  EXPECT_EQ(steps, expected);
  // One row of five columns has three waves: the last two cells keep their look.
  EXPECT_EQ(GridReveal::Schedule(5, 5).size(), 3);
}

}  // namespace
