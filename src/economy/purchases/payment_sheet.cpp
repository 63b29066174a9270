#include "economy/purchases/payment_sheet.h"

#include "engine/device.h"
#include "engine/scenes.h"
#include "framework/panels/back_manager.h"

void PaymentSheet::OnCreate() {
  connect(store_, &DesktopStore::pageChanged, this, &PaymentSheet::Follow);
  // A scene load opens the back lock.
  Scenes::Loaded.Subscribe(this, [this](SceneId) { After(0, [this] { Follow(); }); });
  Device::BackPressed.Subscribe(this, [this] { store_->Cancel(); });
}

void PaymentSheet::Follow() {
  const bool open = store_->page() != DesktopStore::Page::None;
  back_lock_ = open ? BackManager::Lock("PaymentSheet") : Hold();
  if (open) set_picture(PictureOf(store_->selling()));
  set_shown(open);
}

QString PaymentSheet::PictureOf(const QString& productId) {
  static const std::pair<const char*, const char*> kArt[] = {
      {"coins", "currency/coins_3"},
      {"gems", "currency/gems_3"},
      {"voice", "currency/voice_tickets"},
      {"no_ads", "currency/no_ads"},
      {"season_pass", "currency/season_pass"}};
  for (const auto& [word, picture] : kArt) {
    if (productId.contains(word)) return picture;
  }
  return "icons/offer";
}
