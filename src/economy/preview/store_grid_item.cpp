/*
 * Fills one grid tile from a catalogue record and works out the text of its countdown.
 * `SetItemStats` clears what the last item left, sets the look by the record's kind and ends in
 * `Refresh`, which can be called again alone to reread the owned and worn marks. `TileCountDown`
 * stands apart and keeps no state.
 */
#include "economy/preview/store_grid_item.h"

#include "app/item_selection.h"
#include "base/profile/local_player.h"
#include "base/profile/player_inventory.h"
#include "engine/text.h"
#include "game/looks/cosmetics.h"

namespace {

constexpr qint64 kSecondMs = 1000;
constexpr qint64 kHourMs = 3600 * kSecondMs;
constexpr qint64 kDayMs = 24 * kHourMs;
constexpr int kUnownedFrameGems = 8;

// Moves the alpha to the front: "#11223344" becomes "#44112233". Text of another length goes to
// QColor as it is, and white stands in if it can't be read.
QColor ColourOf(const QString& hex) {
  // "#RRGGBBAA", as authored; QColor reads the alpha first.
  if (hex.size() == 9) return QColor("#" + hex.right(2) + hex.mid(1, 6));
  const QColor colour(hex);
  return colour.isValid() ? colour : QColor(Qt::white);
}

// The cast is unchecked, so the kind that the id gives is compared first. A null record, or an id
// of no known kind, gives null.
template <class Kind>
const Kind* As(const Stats* stats) {
  const bool fits = stats && Stats::KindOf(stats->Id) == Kind::kKind;
  return fits ? static_cast<const Kind*>(stats) : nullptr;
}

// Without an inventory every item counts as not owned.
const InventoryItem* Held(const QString& id) {
  const PlayerInventory* inventory = LocalPlayer::Inventory();
  return inventory ? inventory->GetItem(id) : nullptr;
}

}  // namespace

void StoreGridItem::SetItemStats(const Stats* stats, const Item& item) {
  using enum Stats::Type;
  // Only the pointer is kept, so the record must outlive its use by this tile; the item is copied.
  stats_ = stats;
  item_ = item;
  // A tile is used again for other items.
  set_picture({});
  set_marbles({});
  set_marbleTints({});
  set_timeOut({});
  set_limited(false);
  // An id of no known kind is shown as a bundle.
  const Stats::Type type = Stats::KindOf(stats->Id).value_or(Bundle);
  set_itemId(stats->Id);
  set_kind(int(type));
  set_names({stats->Names.begin(), stats->Names.end()});
  set_special(item.IsSpecial);
  if (const auto* board = As<BattlegroundStats>(stats)) {
    set_picture(board->storeImage);
  } else if (const auto* back = As<CardbackStats>(stats)) {
    set_picture(back->image);
  } else if (const auto* character = As<CharacterStats>(stats)) {
    set_picture(character->image);
  } else if (const auto* gift = As<GiftStats>(stats)) {
    set_picture(gift->image);
  } else if (const auto* frame = As<::Frame>(stats)) {
    set_picture(frame->frame);
  } else if (const auto* set = As<MarbleSetStats>(stats)) {
    QStringList pictures;
    QList<QColor> tints;
    const auto& images = set->marbleImages;
    // Three slots are filled, or none without pictures. With two pictures the third slot takes the
    // second one again, as min(2, 1) is 1. With one picture and two colours the third slot is
    // white.
    for (size_t slot = 0; slot < kMarbleSlots && !images.empty(); ++slot) {
      // One picture tinted per slot, or a picture of each slot's own.
      const bool tinted = images.size() < 2;
      pictures << (tinted ? images.front() : images[std::min(slot, images.size() - 1)]);
      const bool hasColour = tinted && slot < set->marbleColors.size();
      tints << (hasColour ? ColourOf(set->marbleColors[slot]) : QColor(Qt::white));
    }
    set_marbles(pictures);
    set_marbleTints(tints);
  } else if (const auto* bubble = As<BubbleStats>(stats)) {
    set_bubbleBack(ColourOf(bubble->BubbleBackColor));
    set_bubbleBack2(ColourOf(bubble->BubbleBackColor2));
    set_bubbleTop(ColourOf(bubble->BubbleTopColor));
    set_bubbleBorder(ColourOf(bubble->BubbleBorderColor));
    set_shiny(bubble->Shiny);
  } else if (const auto* font = As<FontColorStats>(stats)) {
    set_nameColor(ColourOf(font->FontColor));
  }
  Refresh();
}

void StoreGridItem::Refresh() {
  if (!stats_) return;
  const InventoryItem* held = Held(stats_->Id);
  set_isBought(held != nullptr);
  // This may be empty, so `wearable` tests it before reading the kind.
  const auto type = Stats::KindOf(stats_->Id);
  // Gifts are never worn.
  const bool wearable = type && *type != Stats::Type::Gift && *type != Stats::Type::Bundle;
  set_isSelected(wearable && ItemSelection::Current().Equipped(*type) == stats_->Id);
  const bool leveled = IsLeveledFrameId(stats_->Id);
  // A levelled frame shows the level of the owned copy, or 8 gems while it is not owned.
  set_gems(!leveled ? 0 : held ? held->ItemLevel : kUnownedFrameGems);
}

// Above two days the text is a count of whole days, written once. Below that it is a clock to be
// rewritten: 47 hours give "47:00:00", exactly one hour gives "60:00" and 65 seconds give "1:05".
CountDown TileCountDown(qint64 leftMs, bool arabic) {
  const qint64 days = leftMs / kDayMs;
  if (leftMs > 10 * kDayMs) return {Format(arabic ? "{0} يوم" : "{0} days", days)};
  if (leftMs > 2 * kDayMs) return {Format(arabic ? "{0} أيام" : "{0} days", days)};
  const qint64 seconds = leftMs / kSecondMs;
  const QString mm = QString::number(seconds / 60 % 60).rightJustified(2, '0');
  const QString ss = QString::number(seconds % 60).rightJustified(2, '0');
  if (leftMs > kHourMs) return {Format("{0}:{1}:{2}", seconds / 3600, mm, ss), 1};
  if (leftMs > 0) return {Format("{0}:{1}", seconds / 60, ss), 1};
  return {};
}
