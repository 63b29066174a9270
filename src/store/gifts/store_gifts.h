#pragma once

#include "engine/callback.h"
#include "store/gifts/gift_details.h"

// The two free gift slots of the store's first page, and the marks that tell of a ready one: on
// each slot, on the store's first category and on the home screen's store button.
class StoreGifts : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The store adds it")
  VIEW_PART(GiftDetails, daily)
  VIEW_PART(GiftDetails, weekly)
  // Either slot is ready.
  VIEW_STATE(bool, ready)

 public:
  StoreGifts();

  // Sets both slots up from the player's statistics and starts their countdowns.
  void SetUp();
  void StopTimers();
  void UpdateIndicators();

  // Whether a gift is ready, each time the marks are refreshed.
  static inline Event<bool> Marked;
};
