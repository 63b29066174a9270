/*
 * Lays out store pictures on one shared sheet, so that a whole family of art can be compared at a
 * glance. Each scene builds a list of picture names and hands it over with a tile size and a
 * ground to draw behind them.
 */
#include "tools/gallery/gallery.h"

namespace {

// Counts from 1 and includes the last number: a stem of "pack_gems_" with 3 gives pack_gems_1,
// pack_gems_2 and pack_gems_3. A count of 0 gives an empty list.
QStringList Numbered(const QString& stem, int count) {
  QStringList names;
  for (int i = 1; i <= count; ++i) names << stem + QString::number(i);
  return names;
}

void ShowStoreArt(Pilot& pilot, const QStringList& names, double size, const QString& ground) {
  Gallery::ShowSheet(pilot, "StoreArtSheet",
                     {{"names", names}, {"size", size}, {"ground", ground}});
}

}  // namespace

GALLERY(StoreArtPacks) {
  ShowStoreArt(pilot,
               Numbered("pack_coins_", 6) + Numbered("pack_gems_", 6) + Numbered("pack_voice_", 3) +
                   QStringList{"box_normal", "box_rare", "box_legendary", "box_free"},
               104, "store/tile_ground_common");
}

GALLERY(StoreArtHeroes) {
  ShowStoreArt(pilot,
               {"bundle_daily", "bundle_weekly", "bundle_monthly", "offer_first_time", "offer_1",
                "offer_2", "offer_3", "no_ads", "no_ads_bundle", "season_pass"},
               100, "");
}

GALLERY(StoreArtPlates) {
  QStringList names;
  for (const char* kind :
       {"coins", "gems", "voice", "boxes", "bundles", "offers", "themes", "cardbacks", "characters",
        "marbles", "bubbles", "fontcolors", "frames", "gifts", "exchange"}) {
    names << QString("category_") + kind;
  }
  for (const char* rarity : {"common", "rare", "epic", "legendary"}) {
    names << QString("tile_ground_") + rarity;
  }
  // Twenty-five names in all: 15 categories, 4 grounds and these 6, hence the smaller size.
  ShowStoreArt(pilot,
               names + QStringList{"ribbon", "discount_badge", "best_value", "most_popular",
                                   "shine", "price_plate"},
               56, "");
}
