#pragma once

#include "minigames/flick/flick_mini_game_panel.h"

namespace moonshot {

// The lucky-shot game's lobby.
class MiniGamePanel : public gameplay::FlickMiniGamePanel {
  Q_OBJECT
};

}  // namespace moonshot
