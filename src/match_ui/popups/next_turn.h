#pragma once

#include "engine/component.h"
#include "match_ui/animation/skeleton_players.h"

// The banner that opens the local player's turn. In a room it then becomes the turn's timer bar.
class NextTurn : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match screen")
  VIEW_PART(SkeletonPlayer, words)
  VIEW_STATE(bool, bandsOut)
  VIEW_STATE(bool, blocksTouches)
  VIEW_STATE(bool, timing)
  VIEW_STATE(double, timerFill, 1)
  VIEW_STATE(bool, blinking)

 public:
  NextTurn();

  void Show();
  void TimerShutdown();

 private:
  Routine Announce();
  Routine ToTimer(double seconds);
  void Hide();
};
