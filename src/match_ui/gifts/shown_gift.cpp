/*
 * Plays one gift from its throw to its end. OnCreate fades it in and either flies it to its seat
 * or, for a sticker, sets it down at once; both then reach Animate. Vanish, which permanent gifts
 * go without, runs beside the flight and ends in Dismiss, the same way out that the manager uses
 * to clear a gift.
 */
#include "match_ui/gifts/shown_gift.h"

#include "app/audio_manager.h"
#include "engine/tween.h"
#include "game/looks/cosmetics.h"

namespace {

constexpr double kFlightSeconds = 1;
constexpr double kFadeSeconds = 0.5;
constexpr double kStickerSeconds = 3;

void Play(const GiftAudio& audio) {
  if (!audio.enabled()) return;
  AudioManager::PlaySFX(AudioManager::GetClip(audio.clip), audio.delay, audio.repeat);
}

}  // namespace

ShownGift::ShownGift(const GiftStats& gift, int sender, int receiver) : gift_(gift) {
  const bool sticker = gift.Category == GiftStats::SubCategory::Sticker;
  picture_ = gift.image;
  giftTemplate_ = gift.giftTemplate;
  oriented_ = gift.hasOrientation;
  fromSeat_ = sender;
  atSeat_ = sticker ? sender : receiver;
  anchor_ = sticker                                         ? Anchor::Sticker
            : gift.Position == GiftStats::GiftPosition::Top ? Anchor::Top
                                                            : Anchor::Corner;
}

bool ShownGift::SharesPlaceWith(const ShownGift& other) const {
  // A gift that faces the board and one that does not can rest at the same anchor of a seat
  // together.
  return atSeat_ == other.atSeat_ && anchor_ == other.anchor_ && oriented_ == other.oriented_;
}

void ShownGift::OnCreate() {
  const bool sticker = anchor_ == Anchor::Sticker;
  Play(gift_.throwAudio);
  Tween::To(alpha_property(), 1, kFadeSeconds);
  if (sticker) {
    set_flight(1);
    Animate();
  } else {
    Start(Fly());
  }
  // Counted from creation, so a gift's duration includes its one second of flight. A sticker is
  // dismissed after 3 + 0.5 seconds.
  if (!gift_.permanent) Start(Vanish(sticker ? kStickerSeconds : gift_.duration));
}

Routine ShownGift::Fly() {
  // Runs beside the flight: the gift is twice its size halfway and back to normal as it lands.
  Tween::Sequence(this)
      .Append(Tween::To(scale_property(), 2, kFlightSeconds / 2))
      .Append(Tween::To(scale_property(), 1, kFlightSeconds / 2));
  co_await Tween::To(flight_property(), 1, kFlightSeconds);
  Animate();
}

void ShownGift::Animate() {
  set_playing(true);
  Play(gift_.animationAudio);
}

Routine ShownGift::Vanish(double delay) {
  co_await Seconds(delay);
  co_await Tween::To(alpha_property(), 0, kFadeSeconds);
  Dismiss();
}

// It outlives its row by a moment, as the row's item is freed only after the frame.
void ShownGift::Dismiss() {
  Dismissed.Raise();
  After(0.1, [this] { Destroy(); });
}
