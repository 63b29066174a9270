#pragma once

#include "framework/panels/level_parents.h"
#include "store/tab/store_panel_new.h"
#include "tools/gallery/sample_menu.h"

// Sami at the store, under the catalogue that the server is seeded with, on the category whose
// picture is `category`. `edit` may change the catalogue first.
inline StorePanelNew* OpenSeededStore(Pilot& pilot, const QString& category = "coins",
                                      const std::function<void(GameData&)>& edit = {}) {
  GameData& catalogue = UseSeededMenu(7);
  if (edit) edit(catalogue);
  LoadMenu(pilot);
  ListProducts(pilot);
  pilot.Tap("StoreTab");
  pilot.Advance(0.5);
  auto* store = LevelOneParent::Get<StorePanelNew>();
  const QVariantList categories = store->categories();
  for (int position = 0; position < categories.size(); ++position) {
    if (categories[position].toMap()["art"] == category) store->Select(position);
  }
  pilot.Advance(0.5);
  return store;
}
