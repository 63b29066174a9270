/*
 * Shows one picture, loaded or built in, by tweening a vertical offset from 1 to 0. Show and Hide
 * each take a hold on back handling and release it when their tween ends, and Show registers the
 * back step that later runs Hide.
 */
#include "social/profile/full_profile_picture.h"

#include "framework/panels/back_manager.h"
#include "framework/widgets/animation_curves.h"

namespace {
constexpr auto kHolder = "FullProfilePicture";
}

void FullProfilePicture::SetPicture(const QImage& picture) {
  set_picture(picture);
  // Each setter clears the other source, so the view never has two pictures to choose between.
  set_builtInPicture({});
}

void FullProfilePicture::SetBuiltInPicture(const QString& name) {
  set_picture({});
  set_builtInPicture(name);
}

void FullProfilePicture::Show() {
  moving_ = BackManager::Lock(kHolder);
  set_shown(true);
  set_offset(1);
  sliding_ = Tween::To(offset_property(), 0, kShowSeconds)
                 .Easing(PelmorAnimationCurves::STANDARD_EASE_IN)
                 .OnComplete([this] { moving_.Release(); });
  BackManager::RegisterBack(Bind([this] { Hide(); }));
}

// The falling curve plays the tween backwards: from the resting place down out of sight.
void FullProfilePicture::Hide() {
  moving_ = BackManager::Lock(kHolder);
  set_offset(1);
  sliding_ = Tween::To(offset_property(), 0, kHideSeconds)
                 .Easing(PelmorAnimationCurves::DECCELERATE_EASE)
                 .OnComplete([this] {
                   moving_.Release();
                   // Cleared only at the end, so the picture stays visible while it slides.
                   set_shown(false);
                 });
}

void FullProfilePicture::Close() { BackManager::Back(); }
