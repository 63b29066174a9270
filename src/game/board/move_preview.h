#pragma once

#include <QVariantList>
#include <vector>

#include "engine/component.h"
#include "game/board/trails.h"

class Card;
class Pawn;

// Marks the cells over which the card that the local player has raised could take the pawns.
class MovePreview : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the match scene")
  // One per cell: {position in table units, seat whose colour it has, kill}.
  VIEW_STATE(QVariantList, marks)

 public:
  void ShowTrail(Card* card);
  // For a board that has changed under a card that is still raised.
  void RefreshTrail();
  void ClearTrail();
  void HideTrailFor(const Pawn* pawn);

 private:
  void DrawTrails();

  Card* trailCard_ = nullptr;
  std::vector<PawnTrail> trails_;
};
