/*
 * Slides the bar of match counters in and out, and refreshes its figures from the match stats on
 * updates while it is out of its hidden place.
 */
#include "match_ui/hud/stats_side_bar.h"

#include <numeric>

#include "engine/tween.h"
#include "match_ui/ending/stats_manager.h"

namespace {
constexpr double kSlideSeconds = 0.4;
}

void StatsSideBar::Toggle() {
  isOut_ = !isOut_;
  Tween::To(anchoredX_property(), isOut_ ? kShownX : kHiddenX, kSlideSeconds).Easing(Ease::OutExpo);
}

void StatsSideBar::Update() {
  if (anchoredX() == kHiddenX) return;
  const GameStats& stats = StatsManager::Instance()->GameStats;
  // The first figure is the sum over all entries of `CardPlayed`.
  set_figures({std::reduce(stats.CardPlayed.begin(), stats.CardPlayed.end()), stats.EnemyMarbles,
               stats.FriendMarbles, stats.MarbleSwitcher, stats.Burner});
}
