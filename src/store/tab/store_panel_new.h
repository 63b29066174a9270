#pragma once

#include "economy/preview/store_grid_item.h"
#include "store/boxes/store_boxes.h"
#include "store/gifts/store_gifts.h"
#include "store/store_page.h"
#include "store/tab/store_item_detail.h"
#include "store/tab/store_page_inputs.h"

// The store tab: a bar of categories, and the page of the chosen one with its grids of cosmetics,
// from which a tile opens the item's preview.
class StorePanelNew : public StorePage {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  VIEW_PART(StoreItemDetail, detail)
  // Stands in the empty cells of a row, so that a recycled row only ever changes what its three
  // tiles show.
  VIEW_PART(StoreGridItem, blank)
  VIEW_PART(StoreGifts, gifts)
  VIEW_PART(StoreBoxes, boxes)
  // Each category's button: {group, icon, names}.
  VIEW_STATE(QVariantList, categories)
  VIEW_STATE(int, selected)
  // The category's own title: on the Coins page it stays "Store" while the title follows the
  // scroll.
  VIEW_STATE(QStringList, titleShadow)
  // What the page says while it has no tiles.
  VIEW_STATE(bool, loading)
  VIEW_STATE(bool, failed)
  // Counts up each time the page should go back to its top.
  VIEW_STATE(int, toTop)

 public:
  enum class StoreItemGroups {
    Coins,
    Avatars,
    Boards,
    Cards,
    Gifts,
    Marbles,
    ChatColors,
    Frames,
    Shards
  };
  Q_ENUM(StoreItemGroups)

  StorePanelNew();

  void Init();
  void NavToCategory(StoreItemGroups group);
  // Selects the button at this place of the bar and builds its page.
  Q_INVOKABLE void Select(int position);
  Q_INVOKABLE void Retry() { SwitchItemGroups(); }
  // Where the page is scrolled to: 1 at its top, 0 at its end.
  Q_INVOKABLE void Scrolled(double normalizedPosition);
  // Opens the preview of a tile's item.
  Q_INVOKABLE void Open(StoreGridItem* tile);
  // Redraws every tile after a change of what is owned or worn.
  void RefreshGridItems();
  void SwitchItemGroups();
  StoreItemGroups CurrentGroup() const;
  void AddPart(QObject* part) override;

  // The button that the next opening selects; 0 unless a caller chooses otherwise.
  int CategoryButtonToBeShown = 0;

  // How many pages were made so far: an opening that finds nothing changed makes none.
  int PagesMade() const { return pagesMade_; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  // Shows the page as it was made, if it is what making it again would give.
  bool KeepPage();
  void FillCosmetics(StoreItemGroups group);
  void AddSection(const QStringList& heading, const QList<StoreGridItem*>& tiles);
  void StartCountDown(StoreGridItem* tile);
  Routine CountDownOf(StoreGridItem* tile);

  // Rows and tiles are kept for the next page, so that no view ever holds one that is gone.
  StoreRow* NextRow();
  StoreGridItem* NextTile();

  // Owns the countdowns of the page's tiles, which end with it and whenever the store hides.
  Component* clocks_;
  std::vector<StoreGridItem*> counting_;
  // What the page shown was made from; nothing while it has to be made again.
  std::optional<StorePageInputs> made_;
  int pagesMade_ = 0;
  std::vector<StoreRow*> rowPool_;
  std::vector<StoreGridItem*> tilePool_;
  size_t rowsUsed_ = 0;
  size_t tilesUsed_ = 0;
};
