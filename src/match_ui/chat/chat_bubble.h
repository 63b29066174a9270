#pragma once

#include "match_ui/animation/graphic.h"

// The speech bubble of a seat.
class ChatBubble : public Graphic {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match screen")
  VIEW_STATE(QString, popUpText)

 public:
  // From the start of a phrase until it has faded.
  static constexpr double kSeconds = 3.2;

  // Takes the place of a phrase that is still showing.
  void ShowPopup(const QString& text);

 private:
  Routine Pop();
};
