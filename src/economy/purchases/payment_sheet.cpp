/*
 * Shows and hides the payment sheet to match the page of the desktop store, and picks its picture.
 * `Follow` is the one place that sets the state, and may run repeatedly with the same page.
 */
#include "economy/purchases/payment_sheet.h"

#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "engine/device.h"
#include "engine/scenes.h"
#include "framework/panels/back_manager.h"

namespace {

constexpr int kPackPictures = 6;

// A pack of coins or gems shows the picture of its tile in the store.
QString PackPicture(const QString& productId) {
  if (!Catalogue::Current) return {};
  const std::pair<const std::vector<InAppPurchase>*, const char*> shelves[] = {
      {&Catalogue::Current->InAppPurchases, "coins"}, {&Catalogue::Current->GemPurchases, "gems"}};
  for (const auto& [packs, kind] : shelves) {
    for (const InAppPurchase& pack : *packs) {
      if (pack.ProductId != productId) continue;
      // `GraphicID` counts from 0 and the pictures from 1, so 0 gives "store/pack_coins_1" and 5
      // ends in 6. Other values give no picture, and `PictureOf` goes on to match words.
      if (pack.GraphicID < 0 || pack.GraphicID >= kPackPictures) return {};
      return QString("store/pack_%1_%2").arg(kind).arg(pack.GraphicID + 1);
    }
  }
  return {};
}

}  // namespace

void PaymentSheet::OnCreate() {
  connect(store_, &DesktopStore::pageChanged, this, &PaymentSheet::Follow);
  // A scene load opens the back lock.
  Scenes::Loaded.Subscribe(this, [this](SceneId) { After(0, [this] { Follow(); }); });
  Device::BackPressed.Subscribe(this, [this] { store_->Cancel(); });
}

void PaymentSheet::Follow() {
  // The lock is held only while a page is open; an empty `Hold` replaces it afterwards.
  const bool open = store_->page() != DesktopStore::Page::None;
  back_lock_ = open ? BackManager::Lock("PaymentSheet") : Hold();
  // Set before the sheet shows, and left alone when it closes.
  if (open) set_picture(PictureOf(store_->selling()));
  set_shown(open);
}

QString PaymentSheet::PictureOf(const QString& productId) {
  if (const QString pack = PackPicture(productId); !pack.isEmpty()) return pack;
  static const std::pair<const char*, const char*> kArt[] = {
      {"coins", "currency/coins_3"},
      {"gems", "currency/gems_3"},
      {"voice", "currency/voice_tickets"},
      {"no_ads", "currency/no_ads"},
      {"season_pass", "currency/season_pass"}};
  // The first word found in the id wins, so the order counts.
  for (const auto& [word, picture] : kArt) {
    if (productId.contains(word)) return picture;
  }
  return "icons/offer";
}
