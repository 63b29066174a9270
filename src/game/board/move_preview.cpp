/*
 * Keeps the raised card and the trails it allows, and turns them into one mark per cell for the
 * view. ShowTrail and RefreshTrail rebuild the trails from the current board, HideTrailFor takes
 * one pawn's away, and all of them publish through DrawTrails.
 */
#include "game/board/move_preview.h"

#include <algorithm>

#include "game/board/base.h"
#include "game/board/pawn.h"
#include "game/cards/card.h"
#include "game/game_manager.h"
#include "game/match_statics.h"
#include "game/rules/geometry.h"
#include "game/seats/player.h"

void MovePreview::ShowTrail(Card* card) {
  trailCard_ = card;
  RefreshTrail();
}

void MovePreview::RefreshTrail() {
  if (!trailCard_) return;
  // A card that was lowered or has left the hand is forgotten as well, so later refreshes do
  // nothing until ShowTrail is called again.
  if (!trailCard_->selected() || !trailCard_->IsInHand()) return ClearTrail();
  trails_ =
      BuildTrails(GameManager::Instance()->board(), trailCard_->owner()->localIndex,
                  GetTrailRequest(trailCard_->face(), GameManager::Instance()->setup().complex));
  DrawTrails();
}

void MovePreview::ClearTrail() {
  trailCard_ = nullptr;
  trails_.clear();
  DrawTrails();
}

void MovePreview::HideTrailFor(const Pawn* pawn) {
  // The card is kept, so the next RefreshTrail can bring this pawn's trail back.
  if (std::erase_if(trails_, [&](const PawnTrail& trail) { return trail.pawn == pawn->id(); })) {
    DrawTrails();
  }
}

// The first trail to reach a cell colours it; any trail can mark a kill on it.
void MovePreview::DrawTrails() {
  struct Mark {
    QPointF position;
    int seat;
    bool kill = false;
  };
  std::vector<Mark> drawn;
  for (const PawnTrail& trail : trails_) {
    const Base* base = Pawn::Of(trail.pawn)->ownedBase();
    for (const int place : trail.places) {
      const QPointF position = OnTable(
          rules::PlacePoint(trail.pawn.seat, trail.pawn.index, base->GetGlobalPlaceAt(place)));
      // Cells are matched by their point on the table, because pawns of different seats count the
      // same cell as different local places.
      auto mark = std::ranges::find(drawn, position, &Mark::position);
      // Here `mark` is the end, so the insert appends. Its result must be taken, as growing the
      // vector invalidates the old iterator.
      if (mark == drawn.end()) mark = drawn.insert(mark, {position, base->baseIndex()});
      mark->kill |= std::ranges::count(trail.killPlaces, place) > 0;
    }
  }

  QVariantList marks;
  for (const auto& [position, seat, kill] : drawn) {
    marks.append(QVariantMap{{"position", position}, {"seat", seat}, {"kill", kill}});
  }
  set_marks(marks);
}
