/*
 * Sends the local player's emoji and drops received ones onto the sender's seat. In a room, a
 * choice goes out as a server method and the showing is left to the EmojiReceived event; outside
 * one it is shown directly. Both ways end in SendEmoji, which finds the screen seat and the
 * picture. The panel lists a category by asking for pictures by number.
 */
#include "match_ui/chat/emoji_manager.h"

#include "engine/files.h"
#include "engine/json.h"
#include "framework/widgets/animation_curves.h"
#include "game/seats/player.h"
#include "match_ui/table_seats.h"
#include "room/colyseus_wrapper.h"
#include "room/room_events.h"

namespace {

constexpr double kFallHeight = 100;
constexpr double kFallSeconds = 0.5;
constexpr double kRestSeconds = 2;
constexpr double kShadeSeconds = 0.25;

Tween Move(Property<double> property, double to, double seconds) {
  return Tween::To(property, to, seconds).Easing(PelmorAnimationCurves::ACCELERATE_EASE);
}

}  // namespace

void SeatEmoji::Drop(const QString& picture) {
  // The shade is not reset, so when one emoji replaces another the portrait darkens from its
  // present shade without a flicker.
  StopRoutines();
  Tween::KillAll(this);
  set_picture(picture);
  Start(Fall());
}

Routine SeatEmoji::Fall() {
  set_alpha(1);
  set_y(-kFallHeight);
  // Runs alongside the fall, which lasts longer. The shade is lifted only after the emoji has
  // gone, about 3 seconds after the start.
  Move(shade_property(), 1, kShadeSeconds);
  co_await Move(y_property(), 0, kFallSeconds);
  co_await Seconds(kRestSeconds);
  Move(alpha_property(), 0, kFallSeconds);
  co_await Move(y_property(), kFallHeight, kFallSeconds);
  Move(shade_property(), 0, kShadeSeconds);
}

EmojiManager::EmojiManager() {
  for (int seat = 0; seat < rules::kSeats; ++seat) seats_ << QVariant::fromValue(Add<SeatEmoji>());
}

void EmojiManager::OnCreate() {
  RoomEvents::EmojiReceived.Subscribe(this, [this](const SendEmojiData& emoji) {
    SendEmoji(emoji.category, emoji.index, emoji.senderIndex);
  });
}

QString EmojiManager::GetEmojiFromCategory(int category, int index) {
  const QString name = QString("emoji/%1_%2").arg(category).arg(index);
  return Content::HasPicture(name) ? name : QString();
}

void EmojiManager::GetOwner(int category, int index) {
  const Player* seat = TableSeats::Local();
  if (!seat) return;
  if (!ColyseusWrapper::IsInRoom()) return SendEmoji(category, index, seat->playerIndex);
  // Blanks whatever the local seat still shows.
  seats_[seat->localIndex].value<SeatEmoji*>()->set_alpha(0);
  ColyseusWrapper::CustomServerMethod("sendEmoji", Json::array({category, index}));
}

void EmojiManager::SendEmoji(int category, int index, int indexOfSender) {
  const std::optional<int> screenSeat = TableSeats::ScreenSeatOf(indexOfSender);
  const QString picture = GetEmojiFromCategory(category, index);
  // An unknown sender or emoji is dropped silently, so numbers from the room need no earlier
  // check.
  if (screenSeat && !picture.isEmpty()) seats_[*screenSeat].value<SeatEmoji*>()->Drop(picture);
}

void EmojisPanel::SwitchCategory(int category) {
  QStringList names;
  // Counts up to the first missing picture: if 0, 1 and 3 exist, only 0 and 1 are listed. This
  // keeps a place in the list equal to the emoji's index, which Pick relies on.
  while (true) {
    const QString name = EmojiManager::GetEmojiFromCategory(category, int(names.size()));
    if (name.isEmpty()) break;
    names << name;
  }
  set_category(category);
  set_pictures(names);
}

void EmojisPanel::Pick(int index) {
  manager_->GetOwner(category(), index);
  Hide();
}
