/*
 * Plays rig animations and turns the events they raise into sounds. The players subscribe to their
 * skeleton once, when built, and keep the rig name, animation name and clips in plain fields that
 * are read at play or event time. The handler with an end callback adds two more subscriptions, of
 * which the rig's own events decide the one that counts. The last class steps through a list on a
 * skeleton it is given.
 */
#include "match_ui/animation/skeleton_players.h"

#include "app/audio_manager.h"
#include "game/looks/cosmetics.h"

namespace {

const QString kEndEvent = "scaledown";

QString LastPart(const QString& path) { return path.section('/', -1); }

}  // namespace

SpineAnimationSoundHandler::SpineAnimationSoundHandler(Skeleton* skeleton,
                                                       std::vector<QString> clips)
    : audioClips(std::move(clips)) {
  skeleton->EventReached.Subscribe(this,
                                   [this](const RigEvent& event) { Route(event, audioClips); });
}

// Every clip that matches is played, at the event's volume. An event "voice/win" matches the clip
// "sfx/win", since just "win" is compared.
void SpineAnimationSoundHandler::Route(const RigEvent& event, const std::vector<QString>& clips) {
  for (const QString& clip : clips) {
    if (LastPart(clip) == LastPart(event.name)) AudioManager::PlaySFX(clip, float(event.volume));
  }
}

SkeletonPlayer::SkeletonPlayer(QString data, std::vector<QString> clips)
    : animation_(Add<Skeleton>()), Data(std::move(data)), AudioClips(std::move(clips)) {
  // Reads AudioClips when the event comes, so clips replaced by Init need no new subscription.
  animation_->EventReached.Subscribe(this, [this](const RigEvent& event) {
    SpineAnimationSoundHandler::Route(event, AudioClips);
  });
}

void SkeletonPlayer::PlaySpineAnimation(bool loop) {
  animation_->SetRig(Data);
  animation_->Play(kTrack, AnimationReferenceAsset, loop);
}

void SpineAnimation2dHandler::OnStart() {
  if (PlayOnAwake) PlaySpineAnimation(Loop);
}

SpineAnimationHandler::SpineAnimationHandler(QString data, std::vector<QString> clips)
    : SkeletonPlayer(std::move(data), std::move(clips)) {
  animation()->EventReached.Subscribe(this, [this](const RigEvent& event) {
    if (event.name == kEndEvent) AnimationEndCallback();
  });
  // Asked each time, because another player, with another character, may take the seat.
  animation()->Completed.Subscribe(this, [this](int) {
    if (!animation()->rig()->HasEvent(kEndEvent)) AnimationEndCallback();
  });
}

void SpineAnimationHandler::Init(const SpineAnimation& spineData) {
  set_scale(spineData.Scale);
  // With fewer than two numbers the player stays where it is.
  if (spineData.Position.size() >= 2) set_position({spineData.Position[0], spineData.Position[1]});
  Data = spineData.SkeletonDataAsset;
  // Set here because PlayAnimation, unlike PlaySpineAnimation, does not set the rig itself.
  animation()->SetRig(Data);
  AudioClips = spineData.AudioClips;
  SetActive(true);
}

void SpineAnimationHandler::PlayAnimation(const QString& animationName, VoidCallback endCallback) {
  // Stored before playing, so that a failed start reports to the new caller and not to the one
  // before.
  AnimationEndCallback = std::move(endCallback);
  // An emote that cannot play must still end, or it would cover the seat for good.
  if (!animation()->Play(kTrack, animationName)) AnimationEndCallback();
}

RunSpineAnimations::RunSpineAnimations(Skeleton* skeleton, std::vector<QString> names,
                                       std::vector<QString> clips)
    : animationComponent_(skeleton),
      AnimationNames(std::move(names)),
      AudioClips(std::move(clips)) {}

void RunSpineAnimations::Animate() {
  // An empty list must stop here: the lines below index it and divide by its size.
  if (AnimationNames.empty() || (!IsInterruptible && animationComponent_->IsPlaying(0))) return;
  animationComponent_->Play(0, AnimationNames[nextAnimationIndex_]);
  // Moved on before the clip is chosen. With three animations and three clips, the first call
  // plays animation 0 with clip 1 and the third plays animation 2 with clip 0. An index beyond the
  // clips plays no sound.
  nextAnimationIndex_ = (nextAnimationIndex_ + 1) % AnimationNames.size();
  if (nextAnimationIndex_ < AudioClips.size()) {
    AudioManager::PlaySFX(AudioClips[nextAnimationIndex_]);
  }
}
