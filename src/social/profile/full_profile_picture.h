#pragma once

#include <QImage>

#include "engine/screen.h"
#include "engine/tween.h"
#include "framework/panels/hold.h"

// Another player's picture at full size, over the popup that shows the player. It slides up from
// below, and a back step slides it away before the popup closes. Back presses are ignored while
// it moves.
class FullProfilePicture : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The player's popup adds it")
  // In holder heights below the resting place: 1 out of sight, 0 in place.
  VIEW_STATE(double, offset, 1)
  // Whichever the popup set last: a loaded picture, or else a baked one.
  VIEW_STATE(QImage, picture)
  VIEW_STATE(QString, builtInPicture)

 public:
  static constexpr double kShowSeconds = 0.3;
  static constexpr double kHideSeconds = 0.25;

  FullProfilePicture() : Screen(Layer::Dialog, false) {}

  void SetPicture(const QImage& picture);
  // A bot's portrait, or the default avatar while the real one loads.
  void SetBuiltInPicture(const QString& name);

  void Show();
  void Hide();
  Q_INVOKABLE void Close();

 private:
  Tween sliding_;
  Hold moving_;
};
