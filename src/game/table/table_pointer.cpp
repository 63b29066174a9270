/*
 * Passes touches to the local seat's input after converting them from canvas to table units with
 * the current camera. The seat is looked up for each event, so a touch is dropped once that seat
 * is gone or no longer `mine()`.
 */
#include "game/table/table_pointer.h"

#include "engine/picking.h"
#include "game/cards/card.h"
#include "game/game_manager.h"
#include "game/match_statics.h"
#include "game/seats/human_input.h"
#include "game/seats/player.h"

namespace {

HumanInput* LocalInput() {
  Player* seat = Player::At(MatchStatics::PlayerIndex());
  return seat && seat->mine() ? &seat->input() : nullptr;
}

QPointF ToTable(QPointF point) { return GameManager::Instance()->layout()->ToTable(point); }

// A hand's earlier cards lie on top of its later ones.
Card* CardAt(QPointF point) {
  // The first hit wins. Hidden cards and those made untouchable by `FadeHandCards` are passed
  // over.
  for (const Player* seat : Player::All()) {
    for (Card* card : seat->handCards) {
      // Tests the card where it is now placed, with its scale and tilt.
      const auto [position, scale, angle] = card->placed();
      const HitArea area = HitArea::Box(position, TableLayout::kCardSize * scale, angle);
      if (card->shown() && card->touchable() && area.Contains(point)) return card;
    }
  }
  return nullptr;
}

}  // namespace

bool TablePointer::Press(QPointF point) {
  HumanInput* input = LocalInput();
  return input && input->Press(ToTable(point), CardAt(ToTable(point)));
}

void TablePointer::Move(QPointF point) {
  if (HumanInput* input = LocalInput()) input->Move(ToTable(point));
}

void TablePointer::Release(QPointF point) {
  if (HumanInput* input = LocalInput()) input->Release(ToTable(point));
}

void TablePointer::Cancel() {
  if (HumanInput* input = LocalInput()) input->Forget();
}
