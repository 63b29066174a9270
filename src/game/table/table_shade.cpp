/*
 * The first call that shows the dark overlay settles which hand stays above it; hiding resets both
 * values, so the next call can choose afresh.
 */
#include "game/table/table_shade.h"

#include "game/game_manager.h"
#include "game/seats/player.h"

void TableShade::ShowDarkOverlay(IsolationType isolation) {
  if (darkOverlay()) return;
  set_darkOverlay(true);
  if (isolation == IsolationType::None) return;
  const Player* seat = isolation == IsolationType::MyCards ? GameManager::CurrentPlayer()
                                                           : GameManager::NextPlayer();
  if (seat) set_isolatedSeat(seat->localIndex);
}

void TableShade::HideDarkOverlay() {
  set_darkOverlay(false);
  set_isolatedSeat(-1);
}
