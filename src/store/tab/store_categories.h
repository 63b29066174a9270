#pragma once

#include <optional>
#include <vector>

#include "base/catalogue/item.h"
#include "store/tab/store_panel_new.h"

// What the store shows of each category: its button, its title, its lists and their headings.
namespace StoreCategories {

struct Category {
  StorePanelNew::StoreItemGroups group;
  QString art;  // The bar's picture: store/category_<art>.
  QStringList title;
};

// In the order of the bar.
const std::vector<Category>& Categories();
QString IconOf(const Category& category);

struct List {
  Stats::Type kind;
  const std::vector<Item>* items;
  QStringList heading;
};

// Headings of the limited and owned sections, of the first list and the second.
struct Headings {
  QStringList limited[2];
  QStringList owned[2];
};

// The category that a news link's word names, in any case: "coins", "avatars", "boards", "cards",
// "gifts", "marbles" (also "pawns" and "stones"), "frames" or "shards".
std::optional<StorePanelNew::StoreItemGroups> GroupNamed(const QString& word);

Headings HeadingsOf(StorePanelNew::StoreItemGroups group);
// One list, or two for gifts and chat colours. The gifts are split into `stickers` and `gifts`,
// which the lists point into.
std::vector<List> ListsOf(StorePanelNew::StoreItemGroups group, const ItemData& items,
                          std::vector<Item>& stickers, std::vector<Item>& gifts);

}  // namespace StoreCategories
