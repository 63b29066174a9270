/*
 * Sends gifts to the room, and turns those that the room delivers into ShownGift objects in the
 * list that the view draws. SendGift shows nothing itself: showing begins with the GiftReceived
 * event, which leads to ShowGift. A gift leaves the list through its own Dismissed event, whether
 * its time ran out or RemoveIf told it to go.
 */
#include "match_ui/gifts/in_game_gifts_manager.h"

#include "engine/json.h"
#include "game/looks/unlockables.h"
#include "game/match_events.h"
#include "match_ui/ending/stats_manager.h"
#include "match_ui/table_seats.h"
#include "room/colyseus_wrapper.h"
#include "room/room_events.h"

namespace {

constexpr int kGiftsPerWindow = 4;
constexpr double kWindowSeconds = 5;

}  // namespace

void InGameGiftsManager::OnCreate() {
  RoomEvents::GiftReceived.Subscribe(this, [this](const SendGiftData& gift) {
    ShowGift(gift.giftID, gift.senderIndex, gift.receiverIndex);
  });
  MatchEvents::SeatsPlaced.Subscribe(this, [this] { ClearAllGifts(); });
}

bool InGameGiftsManager::SendGift(const QString& giftId, int receiverIndex) {
  if (!ColyseusWrapper::IsInRoom()) return false;
  if (TableSeats::Local()) {
    ColyseusWrapper::CustomServerMethod("sendGift", Json::array({ToJson(giftId), receiverIndex}));
  }
  ++StatsManager::Instance()->GameStats.InGameGift;
  GiftSent.Raise();
  return true;
}

void InGameGiftsManager::ShowGift(const QString& giftId, int indexOfSender, int indexOfReceiver) {
  const GiftStats* stats = Unlockables::Shipped().Find<GiftStats>(giftId);
  const std::optional<int> from = TableSeats::ScreenSeatOf(indexOfSender);
  const std::optional<int> to = TableSeats::ScreenSeatOf(indexOfReceiver);
  // Checked before the count, so a gift that cannot be shown uses up none of the receiver's four.
  if (!stats || !from || !to) return;
  int& count = currntReceiveGiftCount[indexOfReceiver];
  if (count == kGiftsPerWindow) return;
  // The window opens with the first gift and does not slide: with gifts at 0, 1, 2, 3 and 4
  // seconds the fifth is dropped, and the count is back to 0 at 5 seconds.
  if (++count == 1) Start(ReceiveDelay(indexOfReceiver));

  auto* gift = Add<ShownGift>(*stats, *from, *to);
  if (stats->permanent)
    RemoveIf([gift](const ShownGift& old) { return old.SharesPlaceWith(*gift); });
  gift->Dismissed.Subscribe(this, [this, gift] { shown_->Remove(gift); });
  shown_->Append(gift);
}

Routine InGameGiftsManager::ReceiveDelay(int indexOfReceiver) {
  co_await Seconds(kWindowSeconds);
  currntReceiveGiftCount[indexOfReceiver] = 0;
}

void InGameGiftsManager::ClearAllGifts() {
  RemoveIf([](const ShownGift& gift) { return gift.anchor() == ShownGift::Anchor::Corner; });
}

void InGameGiftsManager::RemoveIf(const std::function<bool(const ShownGift&)>& goes) {
  // Backwards, because Dismiss raises Dismissed, which takes the row out during the loop; the rows
  // still to be visited keep their numbers.
  for (int row = shown_->count() - 1; row >= 0; --row) {
    if (auto* gift = shown_->At<ShownGift>(row); goes(*gift)) gift->Dismiss();
  }
}
