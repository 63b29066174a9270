/*
 * Runs the cover over scene loads: it fades in, drives the load and its progress bar, and fades
 * out. `LoadScene` starts `Load`, which waits for the start-up fade and begins loading only once
 * `ShowLoading` has faded the background in. Routines can overlap, so `fades_in_` makes
 * `HideLoading` wait, and `times_shown_` lets an older fade-out notice a newer showing and stop.
 * Each showing puts one back-lock hold in `locks_`.
 */
#include "framework/panels/over_scenes_element.h"

#include <algorithm>
#include <cmath>

#include "engine/clock.h"
#include "engine/text.h"
#include "framework/library/game_version.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/panel_events.h"
#include "framework/text/translation.h"
#include "framework/widgets/animation_curves.h"

namespace {

constexpr double kFadeSeconds = 0.2;
constexpr double kStartDelay = 0.5;
constexpr double kStartFadeSeconds = 0.5;
constexpr double kHideDelay = 0.25;
constexpr double kHideAllDelay = 1;
constexpr int kHideAllFrames = 3;
// A load reports at most 0.9 before it is done.
constexpr double kProgressScale = 1.111;
constexpr double kSliderRate = 10;

Tween Fade(Property<double> alpha, double to, double seconds = kFadeSeconds) {
  return Tween::To(alpha, to, seconds).Easing(PelmorAnimationCurves::STANDARD_EASE_IN);
}

}  // namespace

OverScenesElement::OverScenesElement() : Screen(Layer::Loading, false) {
  using Self = OverScenesElement;
  // `splashShown` is worked out from both pictures, so a change of either must announce it.
  connect(this, &Self::customSplashSpriteChanged, this, &Self::splashChanged);
  connect(this, &Self::bundleSplashChanged, this, &Self::splashChanged);
}

void OverScenesElement::OnCreate() {
  Scenes::Loaded.Subscribe(this, [this](SceneId scene) { OnSceneLoaded(scene); });
}

void OverScenesElement::PlayStartAnimation() {
  set_doneStartAnimation(false);
  set_shown(true);
  ShowVersion();
  SetEventSplash();
  Start(StartUp());
}

Routine OverScenesElement::StartUp() {
  co_await Fade(backgroundAlpha_property(), 1, kStartFadeSeconds).Delay(kStartDelay);
  // Comes before the flag is set, so a waiting `HideLoading` finds the new fade-in already counted
  // and keeps waiting.
  ShowLoading();
  set_doneStartAnimation(true);
}

void OverScenesElement::LoadScene(SceneId scene, std::any payload) {
  Scenes::Announce(payload);
  Instance()->Start(Instance()->Load(scene, std::move(payload)));
}

Routine OverScenesElement::Load(SceneId scene, std::any payload) {
  // The start-up fade ends by taking the back lock, which only a later scene load opens again.
  co_await Until([this] { return doneStartAnimation(); });
  // Exactly 0 makes `Update` snap the bar back instead of easing it down from the last load.
  sliderProgress = 0;
  const auto load = [this, scene, payload = std::move(payload)]() -> Routine {
    Scenes::Load(scene, payload);
    while (Scenes::IsLoading()) {
      sliderProgress = Scenes::Progress() * kProgressScale;
      co_await NextFrame();
    }
    // The scaled progress stops at 0.9 × 1.111 = 0.9999, so the end is set by hand.
    sliderProgress = 1;
  };
  ShowLoading(Bind([this, load] { Start(load); }),
              Translation::Get(scene == SceneId::Match ? "Preparing-Game" : "Loading"), true);
}

void OverScenesElement::ShowLoading(CallBack callBack, const QString& text,
                                    bool enableProgressBar) {
  SetEventSplash();
  if (std::exchange(put_away_, false)) PanelEvents::ScreenViewed.Raise("Loading-Overscenes");
  CurrentLoadingState = LoadingState::Showing;
  locks_.push_back(BackManager::Lock("OverScenesElement"));
  ++times_shown_;
  ++fades_in_;
  set_shown(true);
  UpdateText(text);
  ShowVersion();

  Fade(logoAlpha_property(), 1);
  Fade(backgroundAlpha_property(), 1).OnComplete([=, this] {
    set_spinning(!enableProgressBar);
    set_progressShown(enableProgressBar);
    // The fade still counts while the callback runs, so a `HideLoading` made from it waits until
    // the state below is set.
    callBack();
    --fades_in_;
    CurrentLoadingState = LoadingState::Shown;
  });
}

void OverScenesElement::HideLoading(CallBack callBack) {
  CurrentLoadingState = LoadingState::Hiding;
  Start([this, callBack]() -> Routine {
    co_await Until([this] { return doneStartAnimation() && fades_in_ == 0; });
    // Set again, because a fade-in that ended during the wait has written `Shown` over it.
    CurrentLoadingState = LoadingState::Hiding;
    // Lives to the end of the routine, so going back stays blocked through the fade and the
    // callback. After a scene load the list may be empty, and then nothing is held.
    Hold lock;
    if (!locks_.empty()) {
      lock = locks_.back();
      locks_.pop_back();
    }
    set_versionShown(false);
    co_await FadeOut(kHideDelay);
    callBack();
  });
}

void OverScenesElement::HideAll() {
  CurrentLoadingState = shown() ? LoadingState::Hiding : LoadingState::Hidden;
  set_spinning(false);
  set_progressShown(false);
  Start([this, showing = times_shown_]() -> Routine {
    co_await Frames(kHideAllFrames);
    // A showing that began within those frames keeps its cover, and `put_away_` then stays false.
    if (times_shown_ == showing) co_await FadeOut(kHideAllDelay);
    put_away_ = !shown();
  });
}

// Gives way to a `ShowLoading` that comes meanwhile, which would otherwise be left uncovered.
Routine OverScenesElement::FadeOut(double delay) {
  const int showing = times_shown_;
  // These run side by side within the delay: 0.2 s fits into the shortest one, 0.25 s, so text and
  // logo are gone before the background lifts.
  Fade(textAlpha_property(), 0);
  Fade(logoAlpha_property(), 0);
  co_await Seconds(delay);
  // What the scene shows must be whole when the cover lifts.
  co_await Until([] { return !Screen::ViewsComing(); });
  if (times_shown_ == showing) co_await Fade(backgroundAlpha_property(), 0);
  // Tested a second time because a showing may also begin during the fade. If the count went from
  // 4 to 5, the state now belongs to the newer one and must be left as it is.
  if (times_shown_ != showing) co_return;
  set_spinning(false);
  set_progressShown(false);
  set_shown(false);
  CurrentLoadingState = LoadingState::Hidden;
}

void OverScenesElement::UpdateText(const QString& loadingText) {
  set_text(loadingText);
  if (!loadingText.isEmpty()) Fade(textAlpha_property(), 1);
}

void OverScenesElement::ShowVersion() {
  VersionWanted.Raise();
  set_versionShown(true);
}

void OverScenesElement::SetVersionLine(const QString& onlineVersion, const QString& userId) {
  // The line is markup, so the id is escaped to keep its characters from being read as tags.
  set_versionText("v" + VL_GameVersion::Version().GetFormattedPackageVersion() + "-" +
                  onlineVersion + "\n<size=15>" + EscapeMarkup(userId) + "</size>");
}

void OverScenesElement::Update() {
  if (CurrentLoadingState == LoadingState::Hidden) return;
  // The part of the remaining gap to cover in this frame. At 0.02 s it is 0.2, so a bar going from
  // 0 to 1 reaches 0.2, then 0.36. The clamp keeps frames longer than 0.1 s from overshooting.
  const double share = std::clamp(Clock::DeltaTime() * kSliderRate, 0.0, 1.0);
  set_sliderValue(sliderProgress == 0 ? 0 : Lerp(sliderValue(), sliderProgress, share));
  // Rounds up, so 0.421 reads 43% and anything above 0.99 reads 100%.
  set_sliderText(Format("{0}%", std::min(100, static_cast<int>(std::ceil(sliderValue() * 100)))));
}

bool OverScenesElement::Resting() const {
  // Easing nears its goal without quite meeting it, so a tiny gap counts as arrived.
  constexpr double kArrived = 1e-9;
  return CurrentLoadingState == LoadingState::Hidden ||
         std::abs(sliderValue() - sliderProgress) < kArrived;
}

void OverScenesElement::OnSceneLoaded(SceneId scene) {
  BackManager::ClearAllBacks();
  if (scene == SceneId::Main) HideAll();
  // Setting 0 outdates every earlier hold, so dropping these afterwards leaves the count alone.
  BackManager::SetCanBackLocker(0);
  locks_.clear();
}
