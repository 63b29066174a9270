#pragma once

#include "minigames/flick/flick_mini_game_panel.h"

namespace football {

// The football game's lobby.
class MiniGamePanel : public gameplay::FlickMiniGamePanel {
  Q_OBJECT
};

}  // namespace football
