#include "game/table/table_layout.h"

#include <algorithm>

namespace {

constexpr double kBoardWidth = 492;  // In table units, rim included.

constexpr double kFanDegrees = 5;  // Between neighbours in the local hand,
constexpr double kFanDroop = 3;    // whose outer cards also hang lower.
constexpr double kOtherFanDegrees = 15;
constexpr double kFannedScale = 0.66;
constexpr double kFannedSpacing = 88;
constexpr double kFannedLift = 60;

// From the middle of the hand, in cards; positive to the right.
double Offset(int index, int count) { return (count - 1) / 2.0 - index; }

}  // namespace

TableLayout::TableLayout() {
  for (const auto changed : {&TableLayout::viewportChanged, &TableLayout::topInsetChanged,
                             &TableLayout::bottomInsetChanged}) {
    connect(this, changed, this, &TableLayout::Arrange);
  }
  connect(this, &TableLayout::zoomChanged, this, &TableLayout::AimCamera);
  connect(this, &TableLayout::focusChanged, this, &TableLayout::AimCamera);
  Arrange();
}

// The opponents above the board; below it the local seat with its message, and then the hand.
TableLayout::Plan TableLayout::Upright(QRectF area) {
  const double k = std::clamp(area.height() / 1020, 0.72, 1.0);
  const double above = 212 * k;
  const double below = 292 * k;
  const double spare = area.height() - above - below;
  Plan plan{.boardWidth = std::min(area.width() - 4, spare), .portrait = 64 * std::max(k, 0.85)};
  plan.board = {area.center().x(), area.top() + above + spare / 2};

  const double top = plan.board.y() - plan.boardWidth / 2;
  const double bottom = plan.board.y() + plan.boardWidth / 2;
  const double side = std::min(area.width() / 2 - 52, plan.boardWidth / 2 + 8);
  plan.seats = {plan.board + QPointF(-side, plan.boardWidth / 2 + 26 * k),
                {plan.board.x() + side, top - 18 * k},
                {plan.board.x(), top - 72 * k},
                {plan.board.x() - side, top - 18 * k}};
  plan.message = QRectF(QPointF(plan.seats[0].x() + 54, bottom + 12 * k),
                        QPointF(plan.board.x() + side + 36, bottom + 12 * k + 46));
  plan.cardWidth = 98 * k;
  plan.handWidth = std::min(area.width() - 40, 4.6 * plan.cardWidth);
  plan.hand = {plan.board.x(), area.bottom() - plan.cardWidth * 1.08};
  return plan;
}

// The seats beside the board and the hand below it.
TableLayout::Plan TableLayout::Squat(QRectF area) {
  Plan plan{.cardWidth = 80, .portrait = 60};
  const double below = plan.cardWidth * 1.9;
  plan.boardWidth = std::min(area.height() - below - 6, area.width() - 220);
  plan.board = {area.center().x(), area.top() + (area.height() - below) / 2 + 3};
  const double side = plan.boardWidth / 2 + 58;
  plan.seats = {QPointF(plan.board.x() - side, area.bottom() - 84),
                plan.board + QPointF(side, plan.boardWidth * 0.24),
                plan.board + QPointF(side, -plan.boardWidth * 0.16),
                plan.board + QPointF(-side, 0)};
  plan.handWidth = 4.4 * plan.cardWidth;
  plan.hand = {plan.board.x(), area.bottom() - plan.cardWidth * 0.98};
  plan.message = QRectF(plan.hand.x() + plan.handWidth / 2 + 12, area.bottom() - 100,
                        area.width() / 2 - plan.handWidth / 2 - 24, 64);
  return plan;
}

// The board as tall as the window, in the middle if the hand still fits to its right, else as
// near the middle as the hand lets it be.
TableLayout::Plan TableLayout::Wide(QRectF area) {
  constexpr double kLeftSeats = 124;  // The seats on the board's left, and the menu button.
  constexpr double kHandRoom = 340;   // Five cards a little closer than upright, and a margin.
  Plan plan{.boardWidth = std::min(area.height() - 8, area.width() - 470), .portrait = 60};
  const double centred = (area.width() - plan.boardWidth) / 2;
  const double left =
      std::max(kLeftSeats, std::min(centred, area.width() - plan.boardWidth - kHandRoom));
  const double right = area.left() + left + plan.boardWidth;
  plan.board = {right - plan.boardWidth / 2, area.center().y()};
  plan.seats = {QPointF(area.left() + left - 44, area.bottom() - 76),
                {right + 62, plan.board.y() - 24},
                {right - 6, area.top() + 82},
                {area.left() + left - 62, plan.board.y() - 24}};
  plan.handWidth = area.right() - right - 28;
  plan.cardWidth = 82;
  plan.hand = {right + plan.handWidth / 2 + 8, area.bottom() - plan.cardWidth * 1.05};
  plan.message = QRectF(QPointF(right + 118, plan.board.y() - 56),
                        QPointF(area.right() - 16, plan.board.y() + 8));
  return plan;
}

void TableLayout::Arrange() {
  const QRectF area =
      QRectF({}, viewport()).marginsRemoved(QMarginsF(0, topInset(), 0, bottomInset()));
  if (area.isEmpty()) return;
  const double aspect = area.width() / area.height();
  shape_ = aspect < 0.95 ? Shape::Upright : aspect < 1.7 ? Shape::Squat : Shape::Wide;
  plan_ = shape_ == Shape::Upright ? Upright(area)
          : shape_ == Shape::Squat ? Squat(area)
                                   : Wide(area);

  set_seatCenters(QVariantList(plan_.seats.begin(), plan_.seats.end()));
  set_portraitSize(plan_.portrait);
  set_messageArea(plan_.message);
  AimCamera();
  emit rearranged();
}

double TableLayout::PlanScale() const { return plan_.boardWidth / kBoardWidth; }

void TableLayout::AimCamera() {
  set_boardScale(PlanScale() * zoom());
  set_boardCenter(plan_.board - focus() * boardScale());
}

CardPose TableLayout::FromRest(const CardPose& atRest) const {
  const QPointF onCanvas = plan_.board + atRest.position * PlanScale();
  return {ToTable(onCanvas), atRest.scale / zoom(), atRest.angle};
}

CardPose TableLayout::ToRest(const CardPose& onTable) const {
  const QPointF onCanvas = ToCanvas(onTable.position);
  return {(onCanvas - plan_.board) / PlanScale(), onTable.scale * zoom(), onTable.angle};
}

CardPose TableLayout::HandPose(int screenSeat, int index, int count) const {
  const double offset = Offset(index, count);
  const auto onTable = [this](QPointF onCanvas, double width, double angle) {
    return CardPose{(onCanvas - plan_.board) / PlanScale(), width / kCardSize.width() / PlanScale(),
                    angle};
  };
  if (screenSeat != 0) {
    // A small fan that peeps out from behind the seat's portrait.
    return onTable(plan_.seats[screenSeat], plan_.portrait * 0.52, offset * kOtherFanDegrees)
        .Raised(plan_.portrait * 0.68 / PlanScale());
  }
  const double spacing = std::min(plan_.cardWidth * 0.88,
                                  (plan_.handWidth - plan_.cardWidth) / std::max(count - 1, 1));
  return onTable(plan_.hand + QPointF(offset * spacing, offset * offset * kFanDroop),
                 plan_.cardWidth, offset * kFanDegrees);
}

CardPose TableLayout::FannedPose(int screenSeat, int index, int count) const {
  if (screenSeat == 0) return HandPose(screenSeat, index, count).Raised(kFannedLift);
  // In a row below the Queen, which is still being shown off in the middle.
  return {{Offset(index, count) * kFannedSpacing, kCardSize.height() * 0.88}, kFannedScale, 0};
}
