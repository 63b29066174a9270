#pragma once

#include "match_ui/animation/graphic.h"

// A graphic with a way to come in and a way to go out. Show it with a `GraphicItem`.
class Panel : public Graphic {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  virtual Tween In() { return Restart(); }
  virtual Tween Out() { return Restart(); }

 private:
  // Ends the last move first: an `Out` that finished late would hide a panel that is back in.
  Tween Restart();

  Tween moving_;
};

// A menu or page that pops, fades or slides.
class MessagePanel : public Panel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A component is added to its parent")

 public:
  enum class AnimType { Scale, Fade, GoLeft, FadeWithInactive, FadeTarget };

  explicit MessagePanel(AnimType type = AnimType::Scale) : animType(type) {}

  Tween In() override;
  Tween Out() override;
  Q_INVOKABLE void Show() { In(); }
  Q_INVOKABLE void Hide() { Out(); }

  AnimType animType;
  double time = 0.4;
  // The shown scale, or for `FadeTarget` the shown opacity.
  double targetScale = 1;
  double targetXposition = 100;
};

// A ribbon that unrolls from its middle. `NoticeRibbon` shows it.
class NoticePanel : public Panel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A component is added to its parent")
  VIEW_PART(Graphic, left)
  VIEW_PART(Graphic, right)
  VIEW_PART(Graphic, middle)
  VIEW_PART(Graphic, text)
  VIEW_PART(Graphic, options)
  VIEW_STATE(double, endWidth, 112)
  VIEW_STATE(double, middleWidth, 300)

 public:
  explicit NoticePanel(bool has_options = false);

  Tween In() override;
  Tween Out() override;
};

// How to write a panel of one's own: join moves to the base's sequence.
class ExamplePanel : public Panel {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  Tween In() override;
};
