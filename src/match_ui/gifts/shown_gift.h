#pragma once

#include "engine/component.h"

struct GiftStats;

// A gift on its way to a seat or resting there, or a sticker over its sender. Seats are screen
// seats.
class ShownGift : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match screen")

 public:
  enum class Anchor { Corner, Top, Sticker };
  Q_ENUM(Anchor)
  VIEW_STATE(QString, picture)
  // Names its own animation, which begins with `playing`.
  VIEW_STATE(QString, giftTemplate)
  VIEW_STATE(bool, playing)
  VIEW_STATE(int, fromSeat)
  VIEW_STATE(int, atSeat)
  VIEW_STATE(Anchor, anchor, Anchor::Corner)
  // It faces the board, from whichever side.
  VIEW_STATE(bool, oriented)
  VIEW_STATE(double, flight)
  VIEW_STATE(double, scale, 1)
  VIEW_STATE(double, alpha)

 public:
  ShownGift(const GiftStats& gift, int sender, int receiver);

  bool SharesPlaceWith(const ShownGift& other) const;
  void Dismiss();

  Event<> Dismissed;

 private:
  void OnCreate() override;
  Routine Fly();
  Routine Vanish(double delay);
  void Animate();

  const GiftStats& gift_;
};
