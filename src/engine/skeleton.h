#pragma once

#include "engine/component.h"
#include "engine/rig.h"
#include "engine/sprite_item.h"

// Plays a rig's animations on game time, with or without a window. A higher track overrides what
// a lower one moves, and an animation that has ended holds its last pose until it is cleared.
class Skeleton : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A component is added to its parent")

 public:
  explicit Skeleton(const QString& rig = {});

  // Another rig clears all tracks; the same one changes nothing.
  void SetRig(const QString& name);
  void SetRig(std::shared_ptr<const Rig> rig);
  const Rig* rig() const { return rig_.get(); }

  // Starts from the first frame, in place of what the track played. An unknown name warns and
  // changes nothing.
  bool Play(int track, const QString& animation, bool loop = false);
  // Back to the rest pose.
  void Clear();

  bool IsPlaying(int track) const;
  QString Current(int track) const;
  // What can be seen now.
  std::vector<Sprite> Pose() const;

  Event<const RigEvent&> EventReached;
  // With the track. A looping animation completes at the end of every round.
  Event<int> Completed;

 signals:
  void posed();

 private:
  struct Track {
    QString name;
    const RigAnimation* animation;
    bool loop;
    double time = 0;
    bool fresh = true;  // Events at time 0 are still due.
    bool ended = false;
  };

  void OnEnable() override { Wake(); }
  void Wake();
  Routine Run();
  void Advance(int index, const std::shared_ptr<Track>& track);

  std::shared_ptr<const Rig> rig_;
  std::map<int, std::shared_ptr<Track>> tracks_;
  RoutineHandle running_;
};

// Shows a skeleton around its centre: `SkeletonView { skeleton: pawn.front }`. For mere decoration
// it loops a skeleton of its own: `SkeletonView { rig: "marbles/galaxy"; animation: "walk_front"
// }`.
class SkeletonView : public SpriteItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(Skeleton* skeleton READ skeleton WRITE SetSkeleton NOTIFY skeletonChanged)
  VIEW_INPUT(QString, rig)
  VIEW_INPUT(QString, animation)

 public:
  explicit SkeletonView(QQuickItem* parent = nullptr);
  ~SkeletonView() override;

  Skeleton* skeleton() const { return skeleton_; }
  void SetSkeleton(Skeleton* skeleton);

 signals:
  void skeletonChanged();

 private:
  void componentComplete() override;
  std::vector<Sprite> Sprites() const override;
  void PlayOwn();

  Weak<Skeleton> skeleton_;
  Weak<Skeleton> own_;
};
