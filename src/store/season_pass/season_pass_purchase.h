#pragma once

#include "economy/preview/store_grid_item.h"
#include "framework/library/main_timer.h"
#include "framework/panels/level_three_panel.h"

// Sells the running season's pass: its title, the time left of the season and the cosmetic that
// comes with it, with a Buy button, or an OK button for a player who owns it.
class SeasonPassPurchase : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  // English and Arabic.
  VIEW_STATE(QStringList, title)
  VIEW_STATE(QString, price)
  VIEW_STATE(bool, owned)
  // Whether `preview` shows the pass's cosmetic; else the pass's own picture stays.
  VIEW_STATE(bool, hasPreview)
  VIEW_PART(StoreGridItem, preview)
  VIEW_PART(MainTimer, timer)

 public:
  static constexpr auto kProduct = "pelmora_season_pass_10";

  SeasonPassPurchase();

  // Fills and slides in the popup, unless no season runs; the caller registers the back handler.
  void Show();
  // Opens it the usual way, as the store's tile and the other places do.
  static void Open();

  Q_INVOKABLE void Buy();
  Q_INVOKABLE void Close() { GoBack(); }

  // Raised once a bought pass is confirmed.
  static inline Event<> Bought;

 private:
  void ShowPreview(const QString& itemId);
  void OnConfirmed();

  // The back handler of the opening, which goes however the popup closes.
  int back_ = 0;
};
