/*
 * Loads an offline match, waits for its own deal, then overwrites the result: pawns are
 * teleported, the local hand is replaced and a small pile is laid. The seat's state is set last,
 * and the table is handed over once that seat has the turn. PlaceOf and Play then act on cards by
 * their index in the hand.
 */
#include "tools/pilot/sample_table.h"

#include "game/board/base.h"
#include "game/board/pawn.h"
#include "game/cards/card.h"
#include "game/match_setup.h"
#include "game/table/match_table.h"
#include "match_ui/screen/in_game_ui_manager.h"

namespace SampleTable {
namespace {

const rules::Board kBoard{
    {{{7, 62, 100, 100}, {51, 79, 100, 100}, {6, 30, 100, 100}, {1, 66, 78, 100}}}};

void Redeal(GameManager& game, Player& seat, const rules::Hand& hand) {
  // The hand is emptied first, so the loop walks a list of its own while the cards go back.
  for (Card* card : std::exchange(seat.handCards, {})) card->ReturnToDeck();
  for (const rules::Card face : hand) {
    Card* card = game.deck()->originalCards[face.DeckIndex()];
    // A wanted card may have been dealt to someone else; it leaves that hand, which stays one
    // short, so that no card is in two hands.
    if (card->IsInHand()) std::erase(card->owner()->handCards, card);
    seat.Take(card);
    card->Flip(Card::CardSide::Up);
  }
  for (Player* each : Player::All()) each->SettleHand();
}

}  // namespace

Player& ShowTable(Pilot& pilot, const MatchSetup& setup, PlayerState state,
                  const rules::Hand& hand) {
  MatchSetup complex = setup;
  // These two override whatever the caller's setup says.
  complex.complex = complex.offline = true;
  LoadMatchScene(complex);
  pilot.Until([] { return Player::At(0) && !Player::At(0)->handCards.empty(); }, "the deal");
  GameManager& game = *GameManager::Instance();
  pilot.Advance(2);

  Player& seat = *Player::At(0);
  for (Pawn* pawn : Pawn::GetAllPawns()) {
    pawn->Teleport(pawn->ownedBase()->GetGlobalPlaceAt(kBoard[pawn->id()]));
  }
  Redeal(game, seat, hand);
  for (const int position : {0, 1, 2}) {
    Card* card = game.deck()->cards[position];
    // A card now in a hand is passed over, so the pile can get fewer than three.
    if (!card->IsInHand()) card->LayOnPile();
  }
  seat.state = state;
  pilot.Until([&] { return seat.myTurn; }, "the local turn");
  pilot.Advance(0.5);
  return seat;
}

Player& ShowTable(Pilot& pilot, PlayerState state, const rules::Hand& hand) {
  return ShowTable(pilot, MatchSetup{}, state, hand);
}

InGameUIManager& ShowMatch(Pilot& pilot, const MatchSetup& setup) {
  ShowTable(pilot, setup);
  return *InGameUIManager::Instance();
}

QPointF PlaceOf(const Player& seat, int handIndex) {
  return GameManager::Instance()->layout()->ToCanvas(seat.handCards[handIndex]->placed().position);
}

void Play(Pilot& pilot, const Player& seat, int handIndex) {
  pilot.Drag(PlaceOf(seat, handIndex), {0, -150});
  pilot.Advance(1.5);
}

}  // namespace SampleTable
