#include "account/player/pelmora_player.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/sample_store.h"

namespace {

constexpr qint64 kHourMs = 3'600'000;

// The store's page again, after a change of the player's statistics.
void Rebuild(Pilot& pilot, StorePanelNew* store) {
  store->SwitchItemGroups();
  pilot.Advance(0.5);
}

}  // namespace

// Both gift slots waiting: the daily one for hours, the other for minutes.
GALLERY(BoxesGiftsWaiting) {
  StorePanelNew* store = OpenSeededStore(pilot, "coins");
  const qint64 now = JDateTime::NowTimestamp().value;
  PelmoraPlayer::Stats().LastDailyGift = JDateTime(now - 3 * kHourMs);
  PelmoraPlayer::Stats().LastWeeklyGift = JDateTime(now - 6 * kHourMs + 25 * 60'000);
  Rebuild(pilot, store);
}

GALLERY(BoxesFreeBoxReady) {
  StorePanelNew* store = OpenSeededStore(pilot, "boxes");
  PelmoraPlayer::Stats().CurrentMysteryBoxes = 9;
  Rebuild(pilot, store);
}

GALLERY(BoxesFreeBoxHalfway) {
  StorePanelNew* store = OpenSeededStore(pilot, "boxes");
  PelmoraPlayer::Stats().CurrentMysteryBoxes = 4;
  Rebuild(pilot, store);
}

// Titles of sixty letters in both scripts, and a look that the card does not have.
GALLERY(BoxesLongTitles) {
  OpenSeededStore(pilot, "boxes", [](GameData& catalogue) {
    MysteryBoxData& box = catalogue.MysteryBoxes.front();
    box.Titles = {QString("Grand Treasure Chest of the Seven Seas ").repeated(2).left(60),
                  QString("صندوق الكنز الكبير من البحار السبعة والجزر ").repeated(2).left(60)};
    catalogue.MysteryBoxes.back().GraphicIndex = 7;
  });
}

GALLERY(BoxesConfirmPurchase) {
  OpenSeededStore(pilot, "boxes");
  pilot.WaitAndTap("MysteryBox_Rare_Box/buyButton");
  pilot.Advance(0.6);
}

GALLERY(BoxesArt) {
  Gallery::ShowSheet(pilot, "StoreArtSheet",
                     {{"names", QStringList{"gift_daily", "gift_weekly", "box_free"}},
                      {"size", 150},
                      {"ground", ""}});
}

// A catalogue without boxes.
GALLERY(BoxesNoneForSale) {
  OpenSeededStore(pilot, "boxes", [](GameData& catalogue) { catalogue.MysteryBoxes.clear(); });
}
