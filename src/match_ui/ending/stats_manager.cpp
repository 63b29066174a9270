/*
 * Keeps the match's tallies by listening to two match events.
 */
#include "match_ui/ending/stats_manager.h"

#include "game/match_events.h"

void StatsManager::OnCreate() {
  // Values count from 1 and slots from 0, so a 1 raises slot 0.
  MatchEvents::CardPlayed.Subscribe(this,
                                    [this](int value) { ++GameStats.CardPlayed.at(value - 1); });
  MatchEvents::Counted.Subscribe(this, [this](MatchCounter counter) {
    // In the order of MatchCounter.
    const std::array counters = {&GameStats.EnemyMarbles, &GameStats.FriendMarbles,
                                 &GameStats.MarbleSwitcher, &GameStats.Burner, &GameStats.Ruiner};
    // A counter added to the enum needs its pointer above, or `at` throws.
    ++*counters.at(int(counter));
  });
}
