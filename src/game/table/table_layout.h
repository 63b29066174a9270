#pragma once

#include <QRectF>
#include <QVariantList>
#include <array>

#include "engine/component.h"
#include "game/rules/geometry.h"
#include "game/table/card_pose.h"

// Table units have their origin in the board's centre, y down and ring cells twenty apart.
inline QPointF OnTable(rules::Point point) {
  constexpr double kCellPitch = 20;
  return {point.x * kCellPitch, -point.y * kCellPitch};
}

// Shares the window out among the board, the four hands and what the match screen lays over them.
class TableLayout : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match scene")
  // In canvas units: the window, and what a banner takes of its top and bottom.
  VIEW_INPUT(QSizeF, viewport, 470, 1020)
  VIEW_STATE(double, topInset)
  VIEW_STATE(double, bottomInset)

  // The camera: how much closer it is, and the point of the table that it moves to the middle.
  VIEW_STATE(double, zoom, 1)
  VIEW_STATE(QPointF, focus)

  // Where the table's origin is on the canvas, and canvas units per table unit; camera included.
  VIEW_STATE(QPointF, boardCenter)
  VIEW_STATE(double, boardScale, 1)
  // On the canvas, for the match screen: the centre of each screen seat's portrait, which may be
  // `portraitSize` across with the name below it, and a free strip for a line of text.
  VIEW_STATE(QVariantList, seatCenters)
  VIEW_STATE(double, portraitSize)
  VIEW_STATE(QRectF, messageArea)

 public:
  static constexpr QSizeF kCardSize{120, 170};
  static constexpr double kPileCardScale = 0.42;
  static constexpr double kShownOffCardScale = 0.95;

  // The themes keep their props in what each leaves free: see content/art/themes/_scene.py.
  enum class Shape { Upright, Squat, Wide };

  TableLayout();

  Shape shape() const { return shape_; }

  // Of card `index` in a hand of `count`; the first card lies on the right.
  CardPose HandPose(int screenSeat, int index, int count) const;
  // The same, spread out for a Queen to take one.
  CardPose FannedPose(int screenSeat, int index, int count) const;

  QPointF ToCanvas(QPointF onTable) const { return boardCenter() + onTable * boardScale(); }
  QPointF ToTable(QPointF onCanvas) const { return (onCanvas - boardCenter()) / boardScale(); }

  // The hands stay where they are on the screen while the camera zooms and pans. A card in a hand
  // is posed as though the camera were at rest, as `HandPose` gives it; these carry a pose between
  // that and the table as the camera now shows it.
  CardPose FromRest(const CardPose& atRest) const;
  CardPose ToRest(const CardPose& onTable) const;

 signals:
  // The hands belong elsewhere now.
  void rearranged();

 private:
  // In canvas units, before the camera.
  struct Plan {
    QPointF board;
    double boardWidth = 0;
    QPointF hand;
    double handWidth = 0;
    double cardWidth = 0;
    std::array<QPointF, rules::kSeats> seats;
    double portrait = 0;
    QRectF message;
  };

  static Plan Upright(QRectF area);
  static Plan Squat(QRectF area);
  static Plan Wide(QRectF area);

  void Arrange();
  void AimCamera();
  double PlanScale() const;

  Shape shape_ = Shape::Upright;
  Plan plan_;
};
