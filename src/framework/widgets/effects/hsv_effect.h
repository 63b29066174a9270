#pragma once

#include <QImage>
#include <QQuickPaintedItem>

#include "engine/component.h"
#include "engine/tween.h"

// A shift of hue, in degrees, and factors of saturation and value.
struct HsvSetting {
  double hueShift = 0, saturation = 1, value = 1;

  bool operator==(const HsvSetting&) const = default;
};

QImage ShiftColors(const QImage& image, const HsvSetting& setting);

// Recolours the pictures that show it: `HsvPicture { name: "icons/chat"; effect: self.tabShift }`.
class HSVEffect : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A component is added to its parent")
  VIEW_STATE(double, HueShift)
  VIEW_STATE(double, Saturation, 1)
  VIEW_STATE(double, Value, 1)

 public:
  explicit HSVEffect(const HsvSetting& start = {}) { Apply(start); }

  HsvSetting Setting() const { return {HueShift_, Saturation_, Value_}; }
  void Apply(const HsvSetting& setting);

  Tween DOHue(double to, double duration) { return Tween::To(HueShift_property(), to, duration); }
  Tween DOSaturation(double to, double duration) {
    return Tween::To(Saturation_property(), to, duration);
  }
  Tween DOValue(double to, double duration) { return Tween::To(Value_property(), to, duration); }
};

// The table and the interface draw their pictures alike.
using HSVEffectSprite = HSVEffect;

// Switches an effect, and so all pictures that share it, between its first setting and a second.
class ToggleHSVEffect : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A component is added to its parent")
  VIEW_PART(HSVEffect, material)
  VIEW_STATE(bool, isToggled)

 public:
  ToggleHSVEffect(HSVEffect* material, const HsvSetting& second);

  Q_INVOKABLE void Toggle() { isToggled_ ? Off() : On(); }
  Q_INVOKABLE void On();
  Q_INVOKABLE void Off();

 private:
  HsvSetting first_, second_;
};

// A baked picture under an `HSVEffect`. It recolours on the processor, so that it needs no shader,
// and only when the change is large enough to be seen.
class HsvPicture : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(HSVEffect* effect READ effect WRITE SetEffect NOTIFY effectChanged)
  VIEW_INPUT(QString, name)

 public:
  explicit HsvPicture(QQuickItem* parent = nullptr);

  HSVEffect* effect() const { return effect_; }
  void SetEffect(HSVEffect* effect);
  void paint(QPainter* painter) override;

 signals:
  void effectChanged();

 private:
  void Load();
  void Follow();

  Weak<HSVEffect> effect_;
  HsvSetting shown_;
  QImage image_;
};
