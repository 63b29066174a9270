#pragma once

#include "game/looks/cosmetics.h"

// The backgrounds of special items in the store.
struct SpecialItemData {
  QString InstoreSelection;
  QString Instore;
  RECORD(SpecialItemData, InstoreSelection, Instore)
};

struct ShardData {
  ShardType Type = ShardType::Battlegrounds;
  QString Image;
  QString BorderColor;
  std::vector<QString> Name;
  RECORD(ShardData, Type, Image, BorderColor, Name)
};

struct MysteryBoxGraphicData {
  QString Id;
  QString Image;
  RECORD(MysteryBoxGraphicData, Id, Image)
};

// A ranking flag of the store's tiles.
struct StoreItemsRankingData {
  QString Animation;
  QString FlagStart;
  QString FlagLoop;
  std::vector<QString> UpperTexts;
  std::vector<QString> LowerTexts;
  RECORD(StoreItemsRankingData, Animation, FlagStart, FlagLoop, UpperTexts, LowerTexts)
};

// Every cosmetic that the game can show, shipped with the app and reached through `Shipped()`.
// Each list begins with its default item.
struct Unlockables {
  // The cosmetics that ship with the game, named as the catalogue names them.
  static const Unlockables& Shipped();
  // Gives a shipped cosmetic the names that the catalogue has for it.
  static void RenameShipped(Stats::Type kind, const QString& id, const std::vector<QString>& names);

  std::vector<BattlegroundStats> Battlegrounds;
  std::vector<CardbackStats> Cardbacks;
  std::vector<CharacterStats> Characters;
  std::vector<MarbleSetStats> MarbleSets;
  std::vector<GiftStats> Gifts;
  std::vector<BubbleStats> Bubbles;
  std::vector<FontColorStats> FontColors;
  std::vector<Frame> Frames;
  ::SpecialItemData SpecialItemData;
  std::vector<::ShardData> ShardData;
  std::vector<MysteryBoxGraphicData> MysteryBoxData;
  std::vector<StoreItemsRankingData> AnimationsData;

  // A match cannot do without a board, a card back and a character, so a miss among those gives
  // the default one. Any other miss gives null.
  const Stats* FindStatsObjectWithId(const QString& id, Stats::Type kind) const;
  const Stats* FindStatsObjectWithId(const QString& id) const;
  const Stats* FindStatsObjectWithIndex(int index, Stats::Type kind) const;
  // By position in the kind's list; null outside it.
  const Stats* FindStatsObjectByType(int position, Stats::Type kind) const;

  // The same lookups, narrowed: Find<CardbackStats>(id)->image.
  template <class Kind>
  const Kind* Find(const QString& id) const {
    return static_cast<const Kind*>(FindStatsObjectWithId(id, Kind::kKind));
  }
  template <class Kind>
  const Kind* Find(int index) const {
    return static_cast<const Kind*>(FindStatsObjectWithIndex(index, Kind::kKind));
  }

  // The kinds whose items the catalogue names, in the order in which it renames them.
  static constexpr Stats::Type kNamedKinds[] = {
      Stats::Type::Battleground, Stats::Type::Cardback, Stats::Type::Character, Stats::Type::Marble,
      Stats::Type::Gift,         Stats::Type::Bubble,   Stats::Type::FontColor, Stats::Type::Frame,
  };
  // Takes over the name that the catalogue gives an item of one of those kinds. The screens index
  // the names by language, so an incomplete list is not taken.
  void Rename(Stats::Type kind, const QString& id, const std::vector<QString>& names);

  RECORD(Unlockables, Battlegrounds, Cardbacks, Characters, MarbleSets, Gifts, Bubbles, FontColors,
         Frames, SpecialItemData, ShardData, MysteryBoxData, AnimationsData)
};
