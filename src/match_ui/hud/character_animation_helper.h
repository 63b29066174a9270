#pragma once

#include "app/audio_manager.h"
#include "framework/widgets/remote/ui_remote_image.h"
#include "match_ui/animation/graphic.h"

// The emotes of a character that has no rig: its portrait hops, droops or shakes, and speaks.
class CharacterAnimationHelper : public Graphic {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of a seat panel")
  // Takes the portrait's place once one has been downloaded.
  VIEW_PART(UIRemoteImage, picture)

 public:
  CharacterAnimationHelper();

  // Does nothing while an emote is running.
  void Play(int characterIndex, AudioManager::Expression expression);

 private:
  Tween ClipOf(AudioManager::Expression expression);
  void FinishAnimation();
  void FadeTo(double alpha);

  Tween clip_;
};
