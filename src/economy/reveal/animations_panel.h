#pragma once

#include <vector>

#include "engine/screen.h"
#include "engine/skeleton.h"
#include "framework/panels/app_service.h"

// Plays the reveal of a frame's level, with the sounds that its events name.
class GemsFrameAnimationsHolder : public Skeleton {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The animations panel adds it")

 public:
  GemsFrameAnimationsHolder();
  void PlayAnimation(const QString& rig, const QString& name, bool loop);

  std::vector<QString> audioClips;
};

// The full-screen overlay of that reveal, around the signed-in player's own picture. A tap closes
// it, but only once it has been seen.
class AnimationsPanel : public Screen, public AppService<AnimationsPanel> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("There is only one")
  VIEW_PART(GemsFrameAnimationsHolder, gemsFrameAnimationsHolder)
  VIEW_STATE(bool, closable)
  // The frame's name.
  VIEW_STATE(QString, title)
  VIEW_STATE(QString, avatarUrl)
  VIEW_STATE(QString, userId)

 public:
  AnimationsPanel();
  void Show(const QString& rig, const std::vector<QString>& clips, const QString& title);
  Q_INVOKABLE void TapBackground();
};
