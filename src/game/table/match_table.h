#pragma once

#include "engine/instance.h"
#include "engine/screen.h"
#include "game/game_manager.h"

// The table on the screen: the board with its marbles and marks, the hands and the pile. Touches
// that it has no use for fall through to whatever lies under it.
class MatchTable : public Screen, public Instancer<MatchTable> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match scene")
  VIEW_PART(GameManager, game)
  // While set the table draws a plain ground and board itself; a theme under it clears this.
  VIEW_STATE(bool, bare, true)

 public:
  explicit MatchTable(GameManager* game) : Screen(Layer::Scene) { game_ = game; }
};
