#pragma once

#include <QQuickItem>
#include <algorithm>

// The value of a progress slider, which its view draws as a fill with a bead at its end. An empty
// bar keeps a sliver of 0.001 rather than 0, which the bead's size is divided by, and reports that.
class SliderFill : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double value READ value WRITE SetValue NOTIFY valueChanged)
  Q_PROPERTY(double fill READ fill NOTIFY valueChanged)
  Q_PROPERTY(bool beadShown READ beadShown NOTIFY valueChanged)
  Q_PROPERTY(bool trackShown READ trackShown NOTIFY valueChanged)

 public:
  static constexpr double kEmpty = 0.001;

  double value() const { return value_; }
  // Every set is reported, also of an unchanged value.
  void SetValue(double value);

  // The share of the bar that is filled, 0 to 1.
  double fill() const { return std::clamp(value_, 0.0, 1.0); }
  // The bead shows for any value set other than 0, as long as the bar is not exactly full.
  bool beadShown() const { return beadSet_ && trackShown(); }
  bool trackShown() const { return value_ != 1; }

 signals:
  void valueChanged(double value);

 private:
  double value_ = kEmpty;
  bool beadSet_ = false;
};
