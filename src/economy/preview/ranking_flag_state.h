#pragma once

#include "base/catalogue/item.h"
#include "engine/component.h"
#include "engine/skeleton.h"
#include "game/looks/unlockables.h"

// The ranking flag that drops over a special item or one of the pass, wherever an item is shown
// large: its rig, its two lines of words and whether each has come in. `RankingFlag` draws it.
class RankingFlagState : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("An item's preview adds it")
  VIEW_PART(Skeleton, rankingAnimation)
  VIEW_STATE(bool, rankingShown)
  VIEW_STATE(QStringList, upperTexts)
  VIEW_STATE(QStringList, lowerTexts)
  VIEW_STATE(bool, textsPlay)

 public:
  RankingFlagState();

  // Drops the flag of entry `index` of the catalogue's ranking animations; none for a missing one.
  void AnimateRanking(int index);
  // Drops the flag that the item earns, the special one before the pass's; false for none.
  bool AnimateFor(const Item& item);
  // Takes the flag away at once, words and all.
  void Reset();

 private:
  Routine RunRanking(StoreItemsRankingData flag);

  RoutineHandle ranking_;
};
