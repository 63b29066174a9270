#pragma once

#include "minigames/mini_game_panel_base.h"

namespace gameplay {

class FlickGame;

// The lobby of a flick game: it makes the game from its template, "minigames/<id>/game", sends
// its result and starts the next game when the player plays again.
class FlickMiniGamePanel : public BasicMiniGamePanel {
  Q_OBJECT

 public:
  static constexpr int kShots = 3;

  void StartGame(bool isFree) override;
  void SubmitMiniGame(const nlohmann::ordered_json& gameResultData) override;
  void PlayAgain();

 private:
  // The game of the template, switched on and started; null without a template or data.
  Component* MakeGame(bool isFree);
};

}  // namespace gameplay
