/*
 * Drives the store tab: it turns the selected category into rows of tiles, or keeps the last page
 * when its inputs still hold. Selection, retries, granted items and expired offers lead to
 * SwitchItemGroups, which stops the old page's clocks, resets the pools and refills the rows.
 * Cosmetic pages take their order from StoreShelves::Arrange, while the coins and shards pages are
 * filled by their own parts. made_ remembers what the page was built from, and clearing it forces
 * the next opening to build again.
 */
#include "store/tab/store_panel_new.h"

#include "account/player/pelmora_player.h"
#include "app/online_manager.h"
#include "backend/firebase_remote_config_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/menu_links.h"
#include "base/profile/local_player.h"
#include "base/profile/player_inventory.h"
#include "economy/preview/store_grid_item.h"
#include "economy/purchases/purchaser.h"
#include "engine/files.h"
#include "engine/main_queue.h"
#include "framework/panels/level_parents.h"
#include "framework/text/language.h"
#include "game/looks/unlockables.h"
#include "store/bundles/bundle_shelf.h"
#include "store/packs/store_coins_page.h"
#include "store/tab/store_categories.h"
#include "store/tab/store_shelves.h"

namespace {

using namespace StoreCategories;
using Group = StorePanelNew::StoreItemGroups;
using StoreShelves::Section;

constexpr int kColumns = 3;

}  // namespace

StorePanelNew::StorePanelNew()
    : detail_(Add<StoreItemDetail>()),
      blank_(new StoreGridItem(this)),
      gifts_(Add<StoreGifts>()),
      boxes_(Add<StoreBoxes>()),
      clocks_(Add<Component>()) {
  // The packs' and bundles' pages show only what the app store sells, which the page's inputs
  // leave to this.
  Purchaser::ProductsListed.Subscribe(this, [this] {
    // Dropped whichever group is selected, but only the two groups that show app store products
    // are rebuilt at once.
    made_.reset();
    const StoreItemGroups group = CurrentGroup();
    if (group == StoreItemGroups::Coins || group == StoreItemGroups::Shards) SwitchItemGroups();
  });
  Purchaser::NoAdsConfirmed.Subscribe(this, [this] {
    if (LevelOneParent::Get<StorePanelNew>() == this) StoreBanners::Refresh();
  });
  // A page that waits for the player's things is built once they come.
  PelmoraPlayer::PlayerReady.Subscribe(this, [this] {
    if (loading()) SwitchItemGroups();
  });
  PelmoraPlayer::PlayerProfileFailedToLoad.Subscribe(this, [this] {
    if (!loading()) return;
    set_loading(false);
    set_failed(true);
  });
  connect(detail_, &StoreItemDetail::Changed, this,
          [this](bool granted) { granted ? SwitchItemGroups() : RefreshGridItems(); });
  QVariantList categories;
  for (const Category& category : Categories()) {
    categories << QVariantMap{{"group", int(category.group)},
                              {"art", category.art},
                              {"icon", IconOf(category)},
                              {"names", category.title}};
  }
  set_categories(categories);
}

void StorePanelNew::OnEnable() {
  Screen::OnEnable();
  MenuLinks::SetCoinsTappable(false);
  if (!KeepPage()) Init();
  OnlineManager::LogEvent("viewed_marketplace");
  OnlineManager::LogScreenView("StorePanel");
}

void StorePanelNew::OnDisable() {
  MenuLinks::SetCoinsTappable(true);
  detail_->StopCountDown();
  detail_->ShowHideRentPanel(false);
  gifts_->StopTimers();
  // The next opening therefore wants the first button unless a caller sets another before it. A
  // page further along the bar is kept only if it is asked for again.
  CategoryButtonToBeShown = 0;
  Screen::OnDisable();
}

void StorePanelNew::Init() {
  // A wanted button outside the bar is drawn to its nearer end: in a bar of nine, -1 becomes 0 and
  // 12 becomes 8.
  Select(std::clamp(CategoryButtonToBeShown, 0, int(Categories().size()) - 1));
}

bool StorePanelNew::KeepPage() {
  const int position = std::clamp(CategoryButtonToBeShown, 0, int(Categories().size()) - 1);
  if (position != selected() || !made_ || !made_->StillHold(int(CurrentGroup()))) return false;
  // What making the page again would do besides: the title that the scroll changed, the page's
  // top, and the clocks and marks that hiding stopped or may have outdated.
  set_title(Categories()[size_t(selected())].title);
  set_titleShadow(title());
  set_toTop(toTop() + 1);
  if (CurrentGroup() == Group::Coins) gifts_->SetUp();
  // counting_ still names the tiles of the last build, because only SwitchItemGroups empties it,
  // not hiding.
  for (StoreGridItem* tile : counting_) StartCountDown(tile);
  RefreshGridItems();
  return true;
}

void StorePanelNew::NavToCategory(StoreItemGroups group) {
  const auto found = std::ranges::find(Categories(), group, &Category::group);
  // The bar has a button for every group.
  Select(int(found - Categories().begin()));
}

void StorePanelNew::Select(int position) {
  // Unlike Init, this ignores a position outside the bar and leaves the page as it is.
  if (position < 0 || position >= int(Categories().size())) return;
  set_selected(position);
  // Selecting on a hidden panel builds nothing, so the choice is left here for OnEnable to find.
  CategoryButtonToBeShown = position;
  SwitchItemGroups();
  set_toTop(toTop() + 1);
}

void StorePanelNew::Scrolled(double normalizedPosition) {
  if (CurrentGroup() == Group::Coins) StoreCoinsPage::Of(*this).Scrolled(normalizedPosition);
}

StorePanelNew::StoreItemGroups StorePanelNew::CurrentGroup() const {
  return Categories()[size_t(selected())].group;
}

void StorePanelNew::SwitchItemGroups() {
  set_title(Categories()[size_t(selected())].title);
  set_titleShadow(title());
  // A page is built only while it shows; the next opening builds it.
  made_.reset();
  if (!activeInHierarchy()) return;
  // The countdowns write into pooled tiles. They must stop before the pools are handed out again,
  // or an old one would put its time on another item's tile.
  clocks_->StopRoutines();
  counting_.clear();
  gifts_->StopTimers();
  detail_->ShowHideRentPanel(false);
  // Only the counters go back to zero; the pooled objects stay and are given out again from the
  // first.
  rowsUsed_ = tilesUsed_ = 0;
  // A missing catalogue is a failure, while a catalogue without the player's inventory is a wait
  // that PlayerReady ends. The two are never set together.
  set_failed(!Catalogue::Current);
  set_loading(Catalogue::Current && !LocalPlayer::Inventory());
  set_emptyText({"Nothing here yet", "لا شيء هنا بعد"});
  ++pagesMade_;
  // Taken before the rows are filled, so that a date which passes during the filling falls outside
  // the window and the page is not kept.
  if (!failed() && !loading()) made_ = StorePageInputs::Now(int(CurrentGroup()));
  // The rows come from pools in the order of the page, so that a page that opens as it was keeps
  // its delegates instead of making them all again in one frame.
  rows()->Refill([this] {
    if (failed() || loading()) return;
    switch (const Group group = CurrentGroup()) {
      case Group::Coins:
        gifts_->SetUp();
        AddPart(gifts_);
        StoreCoinsPage::Of(*this).Fill();
        break;
      case Group::Shards:
        boxes_->Fill(*this, Catalogue::Current->MysteryBoxes);
        BundleShelf::AddTo(*this);
        set_emptyText({"No loot boxes for now", "لا توجد صناديق غنائم الآن"});
        break;
      default:
        FillCosmetics(group);
    }
  });
}

// Sorts the tiles of one or two lists into sections, then adds the sections to the page: main
// first, then limited, then owned. It dereferences the catalogue and the inventory, so it may run
// only once SwitchItemGroups has found both.
void StorePanelNew::FillCosmetics(Group group) {
  std::vector<Item> stickers, gifts;
  const std::vector<List> lists = ListsOf(group, Catalogue::Current->Items, stickers, gifts);
  const PlayerInventory* inventory = LocalPlayer::Inventory();
  const StoreShelves::Inputs inputs{
      .statsOf =
          [](const Item& item) { return Unlockables::Shipped().FindStatsObjectWithId(item.Id); },
      .owns = [inventory](const QString& id) { return inventory->ContainsItem(id); },
      .splitOwned = FirebaseRemoteConfigClient::RemoteConfigValues::SplitInventoryFromStore,
      .now = JDateTime::NowTimestamp()};

  // By section, then by list.
  QList<StoreGridItem*> tiles[3][2];
  for (size_t list = 0; list < lists.size(); ++list) {
    for (const StoreShelves::Placed& placed : StoreShelves::Arrange(*lists[list].items, inputs)) {
      StoreGridItem* tile = NextTile();
      tile->SetItemStats(placed.stats, *placed.item);
      const bool barred = StoreShelves::IsRestricted(*placed.item) && !placed.owned;
      tile->set_limited(placed.section == Section::Limited);
      if (barred) tile->set_timeOut({});
      // Arrange has already left out timed items outside their window, so a tile that gets here
      // has time left to count.
      if (!barred && !placed.owned && placed.item->IsTimed) {
        counting_.push_back(tile);
        StartCountDown(tile);
      }
      // The section's enum value is the first index, so the order of Section must match the rows
      // of this array.
      tiles[int(placed.section)][list] << tile;
    }
  }

  const Headings headings = HeadingsOf(group);
  const bool twoLists = lists.size() == 2;
  // A single list gets the "Store" heading only when a limited or owned section follows it. Five
  // main tiles alone stand without a heading; with one limited tile after them, they get it.
  const bool others = !tiles[1][0].isEmpty() || !tiles[1][1].isEmpty() || !tiles[2][0].isEmpty() ||
                      !tiles[2][1].isEmpty();
  if (!twoLists && others) AddSection({"Store", "المتجر"}, tiles[0][0]);
  for (size_t list = 0; list < lists.size(); ++list) {
    if (twoLists) AddSection(lists[list].heading, tiles[0][list]);
  }
  if (!twoLists && !others) AddSection({}, tiles[0][0]);
  for (size_t list = 0; list < lists.size(); ++list) {
    AddSection(headings.limited[list], tiles[1][list]);
  }
  for (size_t list = 0; list < lists.size(); ++list) {
    AddSection(headings.owned[list], tiles[2][list]);
  }
}

void StorePanelNew::AddPart(QObject* part) {
  StoreRow* row = NextRow();
  row->set_heading({});
  row->set_tiles({});
  row->set_part(part);
  rows()->Append(row);
}

// An empty section adds nothing, not even its heading, so callers need not check first.
void StorePanelNew::AddSection(const QStringList& heading, const QList<StoreGridItem*>& tiles) {
  if (tiles.isEmpty()) return;
  if (!heading.isEmpty()) {
    StoreRow* row = NextRow();
    row->set_heading(heading);
    row->set_tiles({});
    row->set_part(nullptr);
    rows()->Append(row);
  }
  // Seven tiles make three rows of 3, 3 and 1 cells; mid stops at the end of the list, so the last
  // row may be short.
  for (qsizetype first = 0; first < tiles.size(); first += kColumns) {
    StoreRow* row = NextRow();
    QVariantList cells;
    for (StoreGridItem* tile : tiles.mid(first, kColumns)) cells << QVariant::fromValue(tile);
    row->set_heading({});
    row->set_tiles(cells);
    row->set_part(nullptr);
    rows()->Append(row);
  }
}

// Each of its users sets all that a row shows, and only once, so that a row that shows what it
// showed before tells its delegate of no change.
StoreRow* StorePanelNew::NextRow() {
  // The pool grows only when each of its rows is in use, so a page no longer than an earlier one
  // allocates none.
  if (rowsUsed_ == rowPool_.size()) rowPool_.push_back(new StoreRow(this));
  return rowPool_[rowsUsed_++];
}

StoreGridItem* StorePanelNew::NextTile() {
  if (tilesUsed_ == tilePool_.size()) tilePool_.push_back(new StoreGridItem(this));
  return tilePool_[tilesUsed_++];
}

void StorePanelNew::Open(StoreGridItem* tile) {
  if (!tile || !tile->ItemStats()) return;
  detail_->ShowPreviewItem(tile->ItemStats(), tile->CatalogueItem());
  detail_->ShowHideRentPanel(true);
}

void StorePanelNew::RefreshGridItems() {
  for (int index = 0; index < rows()->count(); ++index) {
    // Rows that hold a heading or a part have an empty tile list and are passed over here.
    for (const QVariant& cell : rows()->At<StoreRow>(index)->tiles()) {
      cell.value<StoreGridItem*>()->Refresh();
    }
  }
}

void StorePanelNew::StartCountDown(StoreGridItem* tile) { clocks_->Start(CountDownOf(tile)); }

// Rewrites the tile's time until none is left. TileCountDown gives both the text and the seconds
// until the next look, so a distant end can wait longer between updates. The end is read once,
// before the loop.
Routine StorePanelNew::CountDownOf(StoreGridItem* tile) {
  const JDateTime end = tile->CatalogueItem().TimeEnd;
  for (;;) {
    const qint64 left = end.value - JDateTime::NowTimestamp().value;
    const CountDown shown = TileCountDown(left, Language::IsArabic());
    if (shown.text.isEmpty()) {
      // Its time is up: the page is built again without it, once.
      MainQueue::Post(this, [this] { SwitchItemGroups(); });
      co_return;
    }
    tile->set_timeOut(shown.text);
    // A wait of zero means no further update: the text just set stays as it is.
    if (shown.again == 0) co_return;
    co_await RealSeconds(shown.again);
  }
}
