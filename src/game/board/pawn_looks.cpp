// How a pawn looks: its marble, its size, its facing and its highlight.

#include <cmath>

#include "engine/text.h"
#include "engine/tween.h"
#include "game/board/base.h"
#include "game/board/pawn.h"
#include "game/game_manager.h"
#include "game/looks/cosmetics.h"
#include "game/rules/geometry.h"

namespace {

constexpr double kGrowTime = 0.4;
constexpr double kGrowGap = 0.1;
constexpr double kResizeTime = 0.2;

// Sizes, as multiples of a pawn on the ring.
constexpr double kHighlighted = 1.15;
constexpr double kMarked = 1.1;
constexpr double kUnmarked = 1.2;
constexpr double kSwapFlash = 1.75;
constexpr double kSwapped = 1.4;
constexpr double kSwappedTime = 1;

TableShade& Shade() { return *GameManager::Instance()->shade(); }

}  // namespace

void Pawn::OnCreate() {
  // The pawns grow one after another: index 3 starts after 0.3 seconds and is full-sized at 0.7.
  Tween::To(size_property(), RestingSize(), kGrowTime)
      .Easing(Ease::OutElastic)
      .Delay(index_ * kGrowGap);
}

QPointF Pawn::Spot() const { return OnTable(rules::PlacePoint(id().seat, index_, pawnPlace())); }

double Pawn::RestingSize() const {
  return localPlace_ == rules::IN_BASE ? PAWN_SIZE_IN_BASE : PAWN_SIZE;
}

void Pawn::GlideHome(double seconds) {
  Tween::To(position_property(), Spot(), seconds);
  // A highlighted pawn keeps its size on the way, as HighlightOff eases it to the resting size
  // later.
  if (size() != RestingSize() && !highlighted()) {
    Tween::To(size_property(), RestingSize(), seconds).Easing(Ease::Linear);
  }
}

void Pawn::Face(bool backwards, double seconds) {
  if (!mustRotate_) return;
  const int anticlockwise = rules::OnRing(localPlace_) ? rules::SegmentAngle(pawnPlace().place)
                                                       : rules::BaseAngle(id().seat);
  // The rules' angles run anticlockwise and the view's clockwise, hence the minus sign.
  const double facing = -(anticlockwise + rotateValueModifier_ + (backwards ? 180 : 0));
  // Takes the shorter way round: from 170 to -170 the difference of -340 becomes 20, so the pawn
  // turns to 190. The angle may therefore leave the range of a single turn.
  Tween::To(angle_property(), angle() + std::remainder(facing - angle(), 360), seconds);
}

void Pawn::Dress(const MarbleSetStats& marbles) {
  const int seat = base_.baseIndex();
  const auto& images = marbles.marbleImages;
  // The set needs at least one picture, as the seat is taken modulo their number.
  set_picture(images.at(seat % images.size()));
  // A lone picture serves all seats and is told apart by tint, so marbleColors needs an entry for
  // the seat; a colour that cannot be parsed gives no tint.
  set_tint(images.size() == 1 ? ParseColor(marbles.marbleColors.at(seat)).value_or(Qt::transparent)
                              : Qt::transparent);
  effects_->Use(marbles, seat);

  mustRotate_ = marbles.mustRotate;
  rotateValueModifier_ = marbles.rotateValueModifier;
  // Face does nothing for a set that does not rotate, so the angle left by an earlier set is reset
  // here.
  if (!mustRotate_) set_angle(0);
  Face(false, 0);
}

void Pawn::HighlightOn() {
  if (lockHighlight_) return;
  set_highlighted(true);
  Tween::To(size_property(), PAWN_SIZE * kHighlighted, kResizeTime);
  Shade().ShowPawnDarkOverlay();
}

void Pawn::HighlightOff() {
  // Without the second test, a pawn that was not highlighted would still take the overlay away.
  if (lockHighlight_ || !highlighted()) return;
  set_highlighted(false);
  Tween::To(size_property(), RestingSize(), kResizeTime);
  Shade().HidePawnDarkOverlay();
}

void Pawn::MarkForSwap(bool marked) {
  lockHighlight_ = marked;
  set_swapMark(marked);
  // A withdrawn pick eases back from a little larger, as it is offered again at once.
  if (marked) {
    Tween::To(size_property(), PAWN_SIZE * kMarked, kResizeTime / 2);
  } else {
    Tween::To(size_property(), PAWN_SIZE * kUnmarked, kResizeTime);
  }
}

void Pawn::ShowSwapped() {
  HighlightOff();
  // Stops the tween that HighlightOff may just have started, which would pull against the sizes
  // set below.
  Tween::Kill(size_property());
  set_size(PAWN_SIZE * kSwapFlash);
  Tween::To(size_property(), PAWN_SIZE * kSwapped, kResizeTime);
  // The delay outlasts the tween above: the pawn jumps to 1.75, settles at 1.4 after 0.2 seconds,
  // and starts shrinking to 1 after a full second.
  Tween::To(size_property(), PAWN_SIZE, kResizeTime).Delay(kSwappedTime);
}
