#pragma once

#include "engine/screen.h"
#include "match_ui/animation/panel.h"

class Card;

// A fixed row of numbered buttons for the options of a card: the compact form of the chooser. Like
// that, it takes a single press.
class CardUIHelper : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match scene")
  VIEW_PART(MessagePanel, panel)
  VIEW_STATE(QString, cardImage)
  // For each button, whether it can be pressed.
  VIEW_STATE(QList<bool>, buttons)

 public:
  explicit CardUIHelper(int buttonCount);

  // Does nothing for a card of a seat that is not played on this device.
  void Initilize(Card* card);
  Q_INVOKABLE void Choose(int option);

 private:
  Weak<Card> targetCard_;
};
