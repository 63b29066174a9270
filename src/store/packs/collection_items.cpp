/*
 * Fills the view state of the tiles for collections: one for a named group, one for a single
 * cosmetic. The single one works out its kind from the id and then shows either a picture of the
 * kind or the item's own look, and a tap passes its id to the preview panel.
 */
#include "store/packs/collection_items.h"

#include "account/player/pelmora_player.h"
#include "base/profile/player_inventory.h"
#include "economy/preview/items_preview.h"
#include "framework/panels/level_parents.h"
#include "framework/text/string_extension.h"
#include "game/looks/unlockables.h"

namespace {

// By kind: board, card back, character, marble set, gift, frame.
QString IconOf(Stats::Type kind) {
  using enum Stats::Type;
  switch (kind) {
    case Battleground:
      return "icons/board";
    case Cardback:
      return "icons/cards";
    case Character:
      return "icons/profile";
    case Marble:
      return "icons/marble";
    case Gift:
      return "icons/gift";
    case Frame:
      return "icons/crown";
    default:
      return {};
  }
}

// The store's picture of a kind that has no picture of each item.
QString KindPicture(Stats::Type kind) {
  using enum Stats::Type;
  switch (kind) {
    case Bubble:
      return "store/category_bubbles";
    case FontColor:
      return "store/category_fontcolors";
    case Bundle:
      return "store/category_bundles";
    default:
      return {};
  }
}

}  // namespace

void CollectionItem::Init(const QStringList& names, const QString& picture,
                          const QStringList& ids) {
  Ids = ids;
  const QString english = names.value(0);
  // A missing Arabic name falls back to the English one, and an empty list gives two empty texts.
  set_names({english, FixRtlLetters(names.value(1, english))});
  set_image(picture);
}

CollectionPreviewItem::CollectionPreviewItem(QObject* parent)
    : QObject(parent), look_(new StoreGridItem(this)) {}

void CollectionPreviewItem::Init(const QString& id) {
  set_itemId(id);
  set_owned(PelmoraPlayer::Inventory().ContainsItem(id));
  const std::optional<Stats::Type> kind = Stats::KindOf(id);
  if (kind && !KindPicture(*kind).isEmpty()) set_picture(KindPicture(*kind));
  // The kinds with a picture of their own in KindPicture have no icon in IconOf, so they stop here
  // with hasLook untouched.
  if (!kind || IconOf(*kind).isEmpty()) return;
  const Stats* stats = Unlockables::Shipped().FindStatsObjectWithId(id);
  if (!stats) return;
  set_icon(IconOf(*kind));
  Item item;
  item.Id = id;
  // The look is filled before hasLook is set, so that a view does not switch to an empty one.
  look_->SetItemStats(stats, item);
  set_hasLook(true);
}

void CollectionPreviewItem::Info() {
  if (auto* preview = LevelThreeParent::Get<ItemsPreview>()) preview->Show(itemId());
}
