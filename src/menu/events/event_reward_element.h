#pragma once

#include "base/catalogue/events.h"
#include "engine/component.h"
#include "engine/object_list.h"
#include "framework/text/localized_string.h"

// One final place of an event and what it wins: "Second Place" and its coins, gems and items.
class EventRewardElement : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("An event's screen adds it")
  VIEW_STATE(QString, placeText)
  VIEW_PART(ObjectList, items)

 public:
  EventRewardElement() : items_(new ObjectList(this)) {}

  // `place` counts from 1.
  void Init(int place, const Events::EventRewrds& reward);

  // {English, Arabic}: the prefix, the ordinal of places 1 to 10 with a space on each side, and
  // the suffix; empty texts for any other place.
  static LocalizedString GetLeaderBoardRankingString(int place, const QString& englishPrefix,
                                                     const QString& englishSuffix,
                                                     const QString& arabicPrefix,
                                                     const QString& arabicSuffix);
};

// Fills `list` with one reward-place row per place of the event, under `owner`.
void FillRewardPlaces(Component& owner, ObjectList& list, const Events& event);
