/*
 * Counts the bar up from the standing at the start to the current one. `OnStart` puts the old
 * standing into view state, and `FillExpText` compares that with a fresh reading, running
 * `CountTo` once, or twice when the level has risen.
 */
#include "match_ui/ending/level_bar.h"

#include "base/catalogue/catalogue.h"
#include "base/profile/collective_profile.h"
#include "base/profile/local_player.h"
#include "engine/tween.h"

namespace {

constexpr int kCountSteps = 10;
constexpr double kSameLevelSeconds = 0.2;
constexpr double kNewLevelSeconds = 0.15;
constexpr double kPause = 0.1;

struct Standing {
  int level = 1, experience = 0, span = 0;
  double fill = 0;
};

// A signed-out training match has neither a profile nor the catalogue's levels.
Standing CurrentStanding() {
  if (!LocalPlayer::Profile() || !Catalogue::Current) return {};
  const ProfileStats& stats = LocalPlayer::Profile()->ProfileStats;
  // A text of "120/300" gives an experience of 120 and a span of 300.
  const QString progress = stats.LevelProgressText();
  return {stats.Level(), progress.section('/', 0, 0).toInt(), progress.section('/', 1).toInt(),
          stats.LevelProgress()};
}

}  // namespace

void LevelBar::OnStart() {
  const Standing before = CurrentStanding();
  set_level(before.level);
  set_experience(before.experience);
  set_span(before.span);
  set_fill(before.fill);
}

Routine LevelBar::FillExpText() {
  const Standing now = CurrentStanding();
  const bool gained = now.level > level();
  if (gained) {
    // Fills the old level to its end first. Several levels gained still make one sweep, after
    // which the new level is set directly.
    co_await CountTo(span(), 1, kNewLevelSeconds);
    co_await Seconds(kPause);
    set_fill(0);
    co_await Seconds(kPause);
    set_experience(0);
    set_level(now.level);
  }
  set_span(now.span);
  co_await CountTo(now.experience, now.fill, gained ? kNewLevelSeconds : kSameLevelSeconds);
}

Routine LevelBar::CountTo(int target, double fill, double fillSeconds) {
  const Tween filling = Tween::To(fill_property(), fill, fillSeconds);
  // A gain of 40 goes in ten steps of 4, a gain of 5 in five steps of 1. `min` keeps the last step
  // from passing the target, and a target that is not higher skips the loop.
  const int step = std::max(1, (target - experience()) / kCountSteps);
  while (experience() < target) {
    co_await Seconds(fillSeconds / kCountSteps);
    set_experience(std::min(target, experience() + step));
  }
  co_await filling;
}
