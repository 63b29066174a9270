#pragma once

#include <QPointF>
#include <QSizeF>
#include <algorithm>
#include <optional>
#include <ranges>
#include <vector>

// Where something can be touched: a box that may be turned, or a circle.
class HitArea {
 public:
  static HitArea Circle(QPointF centre, double radius) { return {centre, {0, 0}, 0, radius}; }
  // `degrees` turn the x axis towards the y axis.
  static HitArea Box(QPointF centre, QSizeF size, double degrees = 0) {
    return {centre, size, degrees, 0};
  }

  // 0 inside.
  double DistanceTo(QPointF point) const;
  bool Contains(QPointF point) const { return DistanceTo(point) == 0; }
  QPointF centre() const { return centre_; }

 private:
  HitArea(QPointF centre, QSizeF size, double degrees, double radius)
      : centre_(centre), size_(size), degrees_(degrees), radius_(radius) {}

  QPointF centre_;
  QSizeF size_;
  double degrees_, radius_;
};

// In both of these, `area_of` gives a thing's HitArea, or nothing if it cannot be touched now.

// Of things listed back to front, the frontmost under the point; else an empty value.
template <class List, class AreaOf>
std::ranges::range_value_t<List> PickAt(const List& things, QPointF point, AreaOf area_of) {
  std::ranges::range_value_t<List> picked{};
  for (const auto& thing : things) {
    const std::optional<HitArea> area = area_of(thing);
    if (area && area->Contains(point)) picked = thing;
  }
  return picked;
}

// All that a circle touches, the one whose centre is nearest first.
template <class List, class AreaOf>
auto PickWithin(const List& things, QPointF centre, double radius, AreaOf area_of) {
  std::vector<std::ranges::range_value_t<List>> picked;
  for (const auto& thing : things) {
    const std::optional<HitArea> area = area_of(thing);
    if (area && area->DistanceTo(centre) <= radius) picked.push_back(thing);
  }
  const auto distance = [&](const auto& thing) {
    const QPointF apart = std::optional<HitArea>(area_of(thing))->centre() - centre;
    return QPointF::dotProduct(apart, apart);
  };
  std::ranges::sort(picked, {}, distance);
  return picked;
}
