#pragma once

#include "engine/component.h"
#include "engine/tween.h"
#include "game/match_events.h"

// A small message about the turn, with a card beside it, that slides in and out.
class PopUpBase : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match screen")
  // From `Show` to the end of the slide away.
  VIEW_STATE(bool, showing)
  VIEW_STATE(double, slide)
  VIEW_STATE(QString, cardImage)
  VIEW_STATE(QString, title)

 public:
  // One that is up already stays as it is; one that is on its way out comes back with the new text.
  void Show(const QString& sprite, const QString& text, double delay = 0);
  void Hide(VoidCallback callback = {});

 private:
  Tween sliding_;
  bool hiding_ = false;
};

// What the raised card does. A new hint lets the old one slide out first.
class Hint : public PopUpBase {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  void Show(const QString& sprite, const QString& text);
};

// The options of the card that is being played, one button each. It takes a single press.
class Interactable : public PopUpBase {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match screen")
  VIEW_STATE(bool, grid)
  // Each is {text, enabled}.
  VIEW_STATE(QVariantList, options)

 public:
  void Show(const OptionChoice& choice);
  void Hide();
  Q_INVOKABLE void Choose(int option);

 private:
  Weak<Player> chooser_;
};
