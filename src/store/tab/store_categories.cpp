/*
 * Holds the fixed tables behind the store's categories and turns a category into what the page
 * shows. Categories gives the bar's entries and IconOf their pictures, GroupNamed maps a link's
 * word to a group, and HeadingsOf and ListsOf describe that group's sections. The last two are
 * matched by position: the first heading of a section belongs to the first list, the second to the
 * second.
 */
#include "store/tab/store_categories.h"

#include "engine/files.h"
#include "game/looks/unlockables.h"

namespace StoreCategories {

using Group = StorePanelNew::StoreItemGroups;

// Built at the first call and kept until the program ends, so the reference may be held.
const std::vector<Category>& Categories() {
  static const std::vector<Category> kCategories = {
      {Group::Coins, "coins", {"Store", "المتجر"}},
      {Group::Shards, "boxes", {"Loot Boxes", "صناديق الغنائم"}},
      {Group::Avatars, "characters", {"Avatars", "الشخصيات"}},
      {Group::Boards, "themes", {"Boards", "طاولات اللعب"}},
      {Group::Cards, "cardbacks", {"Cards", "الأوراق"}},
      {Group::Marbles, "marbles", {"Marbles", "أحجار اللعب"}},
      {Group::Gifts, "gifts", {"Gifts", "الهدايا"}},
      {Group::ChatColors, "bubbles", {"Chat Colors", "ألوان الشات"}},
      {Group::Frames, "frames", {"Frames", "الإطارات"}},
  };
  return kCategories;
}

// Until the store's own art lands, each button borrows a picture that the game has.
QString IconOf(const Category& category) {
  const QString own = "store/category_" + category.art;
  if (Content::HasPicture(own)) return own;
  static const std::map<QString, QString> kBorrowed = {
      {"coins", "icons/coin"},     {"boxes", "boxes/rare"},      {"characters", "icons/profile"},
      {"themes", "icons/picture"}, {"cardbacks", "icons/store"}, {"marbles", "icons/star"},
      {"gifts", "icons/gift"},     {"bubbles", "icons/chat"},    {"frames", "icons/crown"}};
  // A category whose art is not in this table makes at() throw once its own picture is absent too,
  // so a new category needs an entry here.
  return kBorrowed.at(category.art);
}

// The word is lowered before the lookup, so "Pawns" gives Marbles. Chat colours have no word, and
// an unknown or empty one gives nullopt.
std::optional<Group> GroupNamed(const QString& word) {
  static const std::map<QString, Group> kWords = {
      {"coins", Group::Coins},   {"avatars", Group::Avatars}, {"boards", Group::Boards},
      {"cards", Group::Cards},   {"gifts", Group::Gifts},     {"marbles", Group::Marbles},
      {"pawns", Group::Marbles}, {"stones", Group::Marbles},  {"frames", Group::Frames},
      {"shards", Group::Shards}};
  const auto found = kWords.find(word.toLower());
  return found == kWords.end() ? std::nullopt : std::optional(found->second);
}

Headings HeadingsOf(Group group) {
  // Stickers come before gifts, as in the lists that ListsOf returns; changing one order alone
  // would put the headings over the wrong items.
  if (group == Group::Gifts) {
    return {{{"Limited Time Stickers", "ملصقات محدودة الوقت"},
             {"Limited Time Gifts", "هدايا محدودة الوقت"}},
            {{"Owned Stickers", "الملصقات المقتناة"}, {"Owned Gifts", "الهدايا المقتناة"}}};
  }
  if (group == Group::ChatColors) {
    return {{{"Limited Time Bubble Color", "لون فقاعة محدود الوقت"},
             {"Limited Time Name Color", "لون الاسم محدود الوقت"}},
            {{"Owned Bubble Color", "لون الفقاعة المقتناة"},
             {"Owned Name Color", "لون الاسم المقتنى"}}};
  }
  // The remaining groups have one list at most, so their second headings stay empty.
  return {{{"Limited Time", "متوفرة لوقت محدود"}, {}}, {{"Owned", "المقتناة"}, {}}};
}

// The result holds pointers to vectors inside `items` or to the caller's `stickers` and `gifts`,
// so all three must outlive it.
std::vector<List> ListsOf(Group group, const ItemData& items, std::vector<Item>& stickers,
                          std::vector<Item>& gifts) {
  using enum Stats::Type;
  switch (group) {
    case Group::Avatars:
      return {{Character, &items.Characters, {}}};
    case Group::Boards:
      return {{Battleground, &items.Battlegrounds, {}}};
    case Group::Cards:
      return {{Cardback, &items.Cardbacks, {}}};
    case Group::Marbles:
      return {{Marble, &items.Marbles, {}}};
    case Group::Frames:
      return {{Frame, &items.Frames, {}}};
    case Group::ChatColors:
      return {{Bubble, &items.Bubbles, {"Bubble Color", "لون الفقاعة"}},
              {FontColor, &items.FontColors, {"Name Color", "لون الإسم"}}};
    case Group::Gifts:
      // Items are appended without clearing first: the caller passes empty vectors, or a second
      // call would list each gift twice.
      for (const Item& item : items.Gifts) {
        const GiftStats* stats = Unlockables::Shipped().Find<GiftStats>(item.Id);
        // A gift without shipped stats has no known subcategory, and goes into neither list.
        if (!stats) continue;
        (stats->Category == GiftStats::SubCategory::Sticker ? stickers : gifts).push_back(item);
      }
      return {{Gift, &stickers, {"Stickers", "ملصقات"}}, {Gift, &gifts, {"Gifts", "هدايا"}}};
    // Coins and boxes have no item lists here, so the result is empty.
    case Group::Coins:
    case Group::Shards:
      break;
  }
  return {};
}

}  // namespace StoreCategories
