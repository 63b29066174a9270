#pragma once

#include "minigames/mini_game_panel_base.h"

namespace gameplay {

class FlickGame;

// The lobby of a flick game: it makes the game from its template, "minigames/<id>/game", sends
// its result and starts the next game when the player plays again.
//
// The ways to play sit lower on a tall phone than on a squatter screen, where the picture needs
// the room: the holder's place is set once, as the lobby starts, by the window's shape.
class FlickMiniGamePanel : public BasicMiniGamePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The mini-games section makes it")
  VIEW_STATE(QPointF, screenRelativeHolder)

 public:
  static constexpr int kShots = 3;

  // The holder's place for a screen of this size: taller than 1.8 times its width is a phone's.
  void PlaceHolder(QSizeF screen);

  float iPadPositionY = 0;
  float mobilePositionY = 36;

  void StartGame(bool isFree) override;
  void SubmitMiniGame(const nlohmann::ordered_json& gameResultData) override;
  void PlayAgain();

 private:
  void OnStart() override;
  // The game of the template, switched on and started; null without a template or data.
  Component* MakeGame(bool isFree);
};

}  // namespace gameplay
