/*
 * Plays a one-off rig animation on a full-screen overlay and lets a tap close it after five
 * seconds. `Show` fills in the title and player, hands the clips to the holder and starts the rig,
 * whose events then pick the sounds to play.
 */
#include "economy/reveal/animations_panel.h"

#include "app/audio_manager.h"
#include "base/profile/collective_profile.h"
#include "base/profile/local_player.h"
#include "engine/rig.h"

namespace {
constexpr int kTrack = 1;
constexpr double kWatchSeconds = 5;
}  // namespace

GemsFrameAnimationsHolder::GemsFrameAnimationsHolder() {
  EventReached.Subscribe(this, [this](const RigEvent& event) {
    for (const QString& clip : audioClips) {
      // Only the part after the last slash has to agree, so the clip "sfx/open" answers an event
      // named "audio/open".
      if (clip.section('/', -1) == event.name.section('/', -1)) {
        AudioManager::PlaySFX(clip, event.volume);
      }
    }
  });
}

void GemsFrameAnimationsHolder::PlayAnimation(const QString& rig, const QString& name, bool loop) {
  SetRig(rig);
  Play(kTrack, name, loop);
}

AnimationsPanel::AnimationsPanel()
    : Screen(Layer::Dialog, false), gemsFrameAnimationsHolder_(Add<GemsFrameAnimationsHolder>()) {}

void AnimationsPanel::Show(const QString& rig, const std::vector<QString>& clips,
                           const QString& title) {
  BringToFront();
  set_title(title);
  const CollectiveProfile* profile = LocalPlayer::Profile();
  set_avatarUrl(profile ? profile->ProfileData.MiniProfile.AvatarUrl : QString());
  set_userId(profile ? profile->ProfileData.MiniProfile.UserId : QString());
  set_shown(true);
  set_closable(false);
  gemsFrameAnimationsHolder()->audioClips = clips;
  gemsFrameAnimationsHolder()->PlayAnimation(rig, "animation", false);
  // Without this, showing again after three seconds would let the first call's timer make the
  // overlay closable two seconds into the second.
  CancelDelayedCalls();
  After(kWatchSeconds, [this] { set_closable(true); });
}

void AnimationsPanel::TapBackground() {
  if (closable()) set_shown(false);
}
