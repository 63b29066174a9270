#pragma once

#include "engine/skeleton.h"
#include "match_ui/animation/graphic.h"

struct SpineAnimation;

// Plays the sounds that a skeleton's events name. An event and a clip match when the last parts of
// their paths do.
class SpineAnimationSoundHandler : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  SpineAnimationSoundHandler(Skeleton* skeleton, std::vector<QString> clips);

  static void Route(const RigEvent& event, const std::vector<QString>& clips);

  std::vector<QString> audioClips;
};

// Plays one chosen animation of a rig, with its sounds. `SkeletonPlayerItem` shows it.
class SkeletonPlayer : public Graphic {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A component is added to its parent")
  VIEW_PART(Skeleton, animation)

 public:
  explicit SkeletonPlayer(QString data = {}, std::vector<QString> clips = {});

  // From its first frame, also when it is already running.
  void PlaySpineAnimation(bool loop);
  void ClearAnimation() { animation_->Clear(); }
  void SetAnimationReferenceAsset(const QString& name) { AnimationReferenceAsset = name; }

  QString Data;  // The rig.
  QString AnimationReferenceAsset;
  std::vector<QString> AudioClips;

 protected:
  static constexpr int kTrack = 1;
};

// The player for what happens on the table: the action notices and the themes' animations.
class SpineAnimation2dHandler : public SkeletonPlayer {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  using SkeletonPlayer::SkeletonPlayer;

  bool Loop = false;
  bool PlayOnAwake = false;

 private:
  void OnStart() override;
};

// The player for the interface: the turn banner, and emotes, whose end it reports.
class SpineAnimationHandler : public SkeletonPlayer {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  explicit SpineAnimationHandler(QString data = {}, std::vector<QString> clips = {});

  // Takes on a character's rig, size, place and voice, and switches itself on.
  void Init(const SpineAnimation& spineData);
  // The end is the event "scaledown" or, for a rig that has none, the animation's completion.
  void PlayAnimation(const QString& animationName, VoidCallback endCallback);

  VoidCallback AnimationEndCallback;
};

// Plays the next of a list of animations each time it is asked to, round and round.
class RunSpineAnimations : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A component is added to its parent")
  VIEW_PART(Skeleton, animationComponent)

 public:
  RunSpineAnimations(Skeleton* skeleton, std::vector<QString> names, std::vector<QString> clips);

  // For a tap on the prop, or a click on the button.
  Q_INVOKABLE void Animate();

  std::vector<QString> AnimationNames;
  // Each animation is accompanied by the clip after its own number.
  std::vector<QString> AudioClips;
  bool IsInterruptible = false;

 private:
  size_t nextAnimationIndex_ = 0;
};

using RunSpineAnimationsUI = RunSpineAnimations;
