#pragma once

#include <array>

#include "engine/object_list.h"
#include "game/rules/turns.h"
#include "match_ui/gifts/shown_gift.h"

// Sends gifts and stickers to the room, and shows those that the room delivers.
class InGameGiftsManager : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match screen")
  VIEW_PART(ObjectList, shown)

 public:
  InGameGiftsManager() : shown_(new ObjectList(this)) {}

  // To a seat, or to `SendGiftData::kEveryone`. False outside a room.
  bool SendGift(const QString& giftId, int receiverIndex);
  // One seat is shown no more than four in five seconds; the rest are dropped.
  void ShowGift(const QString& giftId, int indexOfSender, int indexOfReceiver);
  // Those at the corners of the seats.
  void ClearAllGifts();

  // A gift went to the room, after which the gifts' button waits.
  Event<> GiftSent;

 private:
  void OnCreate() override;
  Routine ReceiveDelay(int indexOfReceiver);
  void RemoveIf(const std::function<bool(const ShownGift&)>& goes);

  std::array<int, rules::kSeats> currntReceiveGiftCount{};
};
