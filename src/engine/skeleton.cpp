/*
 * Turns a rig and the clocks of its tracks into a flat list of sprites. Play puts a track in place
 * and wakes a routine that moves the tracks once a frame until they have ended, while Pose builds
 * the picture afresh from the rest parts at each call and stores nothing. Tracks point straight
 * into the rig, so the two have to change together. The view redraws on the posed signal, from a
 * skeleton it was given or one it made itself.
 */
#include "engine/skeleton.h"

#include <QDebug>
#include <algorithm>
#include <cmath>

#include "engine/clock.h"
#include "engine/world.h"

Skeleton::Skeleton(const QString& rig) : rig_(Rig::Load(rig)) {}

void Skeleton::SetRig(const QString& name) { SetRig(Rig::Load(name)); }

void Skeleton::SetRig(std::shared_ptr<const Rig> rig) {
  if (rig == rig_) return;
  rig_ = std::move(rig);
  // The tracks hold bare pointers into the rig just let go, so they go before the signal lets a
  // listener ask for a pose.
  Clear();
}

bool Skeleton::Play(int track, const QString& animation, bool loop) {
  if (!rig_ || !rig_->animations.contains(animation)) {
    qWarning() << "No such animation:" << animation;
    return false;
  }
  // Playing the same animation again also makes a new object, which is how Advance can tell by its
  // pointer that the track it was moving has been replaced.
  tracks_[track] = std::make_shared<Track>(animation, &rig_->animations.at(animation), loop);
  Wake();
  emit posed();
  return true;
}

void Skeleton::Clear() {
  tracks_.clear();
  emit posed();
}

bool Skeleton::IsPlaying(int track) const {
  return tracks_.contains(track) && !tracks_.at(track)->ended;
}

QString Skeleton::Current(int track) const {
  return tracks_.contains(track) ? tracks_.at(track)->name : QString();
}

std::vector<Sprite> Skeleton::Pose() const {
  if (!rig_) return {};
  std::vector<RigPart> parts = rig_->parts;
  // The map runs from the lowest index up, so a higher track is applied last and wins.
  for (const auto& [index, track] : tracks_) {
    for (const RigChannel& channel : track->animation->channels) {
      const int part = rig_->IndexOf(channel.part);
      if (part >= 0) channel.Apply(track->time, rig_->parts[part], parts[part]);
    }
  }
  std::vector<Sprite> sprites;
  for (const RigPart& part : parts) {
    Sprite sprite{part.picture, QTransform::fromTranslate(part.x, part.y), part.opacity};
    sprite.transform.rotate(part.rotation).scale(part.scaleX, part.scaleY);
    // Sprites holds only the parts done so far, so a parent has to stand before its children in
    // the rig. One that is absent or comes later is ignored, and the part is placed as a root.
    if (const int parent = rig_->IndexOf(part.parent);
        parent >= 0 && parent < std::ssize(sprites)) {
      sprite.transform *= sprites[parent].transform;
      sprite.opacity *= sprites[parent].opacity;
    }
    sprites.push_back(std::move(sprite));
  }
  // Parts without a picture stay until here, because the parent lookup needs sprites and parts to
  // share their indexes.
  std::erase_if(sprites, [](const Sprite& s) { return s.picture.isEmpty() || s.opacity <= 0; });
  return sprites;
}

void Skeleton::Wake() {
  if (activeInHierarchy() && !running_) running_ = Start(Run());
}

Routine Skeleton::Run() {
  while (std::ranges::any_of(tracks_, [](const auto& entry) { return !entry.second->ended; })) {
    co_await NextFrame();
    // Listeners may replace tracks, or the rig that they point into.
    const std::shared_ptr<const Rig> rig = rig_;
    // The copy keeps the loop valid, and each track alive, when a listener plays or clears tracks
    // on the way.
    for (const auto& [index, track] : std::map(tracks_)) Advance(index, track);
    emit posed();
  }
}

// Raises the events in the stretch of time just passed, then settles the end. With a duration of
// 1, a time of 0.9 and a frame of 0.2, events after 0.9 are raised, and a loop goes on from 0.1.
// Being fresh again, it raises those from 0 to 0.1 in the next frame.
void Skeleton::Advance(int index, const std::shared_ptr<Track>& track) {
  const auto is_current = [&] {
    return IsAlive(this) && tracks_.contains(index) && tracks_.at(index) == track;
  };
  if (track->ended || !is_current()) return;
  const RigAnimation& animation = *track->animation;
  const double from = std::exchange(track->fresh, false) ? -1 : track->time;
  const double to = track->time + Clock::DeltaTime();
  track->time = std::min(to, animation.duration);
  for (const RigEvent& event : animation.events) {
    if (event.time > from && event.time <= to && is_current()) EventReached.Raise(event);
  }
  if (to < animation.duration || !is_current()) return;
  // A loop without length ends like any other animation, as a remainder by zero is not a number.
  track->fresh = track->loop && animation.duration > 0;
  track->ended = !track->fresh;
  if (track->fresh) track->time = std::fmod(to, animation.duration);
  // Comes last, so that a listener can start the same track again without its state being
  // overwritten here.
  Completed.Raise(index);
}

SkeletonView::SkeletonView(QQuickItem* parent) : SpriteItem(parent) {
  connect(this, &SkeletonView::rigChanged, this, &SkeletonView::PlayOwn);
  connect(this, &SkeletonView::animationChanged, this, &SkeletonView::PlayOwn);
  connect(this, &QQuickItem::visibleChanged, this, &SkeletonView::PlayOwn);
}

SkeletonView::~SkeletonView() {
  // Signals sent during the teardown must not reach PlayOwn on a view that is already partly
  // destroyed.
  disconnect(this, nullptr, this, nullptr);
  if (own_) own_->Destroy();
}

void SkeletonView::SetSkeleton(Skeleton* skeleton) {
  if (skeleton_) skeleton_->disconnect(this);
  skeleton_ = skeleton;
  if (skeleton) connect(skeleton, &Skeleton::posed, this, &QQuickItem::update);
  update();
  emit skeletonChanged();
}

void SkeletonView::componentComplete() {
  SpriteItem::componentComplete();
  PlayOwn();
}

std::vector<Sprite> SkeletonView::Sprites() const {
  return skeleton_ ? skeleton_->Pose() : std::vector<Sprite>();
}

void SkeletonView::PlayOwn() {
  // No skeleton is made before there is something visible to show. Once there is one, hiding the
  // view still passes here, so that the skeleton is cleared and stops.
  if (!isComponentComplete() || (!own_ && (rig_.isEmpty() || !isVisible()))) return;
  if (!own_) SetSkeleton(own_ = World::Persistent()->Add<Skeleton>());
  own_->SetRig(rig_);
  // SetRig clears only for another rig, so this also drops the old animation when the rig stays.
  own_->Clear();
  // The rig and the animation change one after the other, so for a moment they may not match.
  const Rig* rig = own_->rig();
  if (isVisible() && rig && rig->animations.contains(animation_)) own_->Play(0, animation_, true);
}
