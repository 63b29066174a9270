/*
 * Reports the match table as JSON and can play the local seat by itself. Autoplay hands the pilot
 * a function to run between frames; each run looks at the seat's state afresh and makes at most
 * one move, by a swipe, a tap or a direct choice of option. When nothing can be done yet, it
 * simply returns and a later frame tries again.
 */
#include "tools/pilot/table_commands.h"

#include <algorithm>

#include "game/board/pawn.h"
#include "game/match_screen.h"
#include "game/match_statics.h"
#include "tools/pilot/commands.h"
#include "tools/selfplay/table_snapshot.h"

namespace {

constexpr QPointF kSwipe{0, -150};

QPointF OnCanvas(QPointF onTable) { return GameManager::Instance()->layout()->ToCanvas(onTable); }

// Swipes the first card that can be activated, or the first in the hand when none can, as in a
// discard. The hand must not be empty.
void SwipeCard(Pilot& pilot, const Player& seat) {
  const auto works = std::ranges::find_if(seat.handCards, &Card::CanActivate);
  const Card* card = works == seat.handCards.end() ? seat.handCards.front() : *works;
  pilot.Drag(OnCanvas(card->placed().position), kSwipe);
}

void TapPawn(Pilot& pilot, const Player& seat) {
  const std::vector<Pawn*> pawns = seat.SelectablePawns();
  // Pawns that already carry a swap mark are passed over, so a choice of two pawns does not tap
  // the same one twice. If all are marked, nothing is tapped.
  const auto fresh = std::ranges::find_if_not(pawns, &Pawn::swapMark);
  if (fresh != pawns.end()) pilot.Tap(OnCanvas((*fresh)->position()));
}

// The last option brings pawns out and walks them furthest, which keeps a match moving.
void TapOption(Pilot& pilot, Player& seat) {
  // Steps back over options that are not available: with three options and only the last
  // unavailable, it settles on 1. It stops at 0 without checking that one.
  int option = std::ssize(seat.cardOptions) - 1;
  while (option > 0 && !seat.cardOptions[option]) --option;
  const QString button = QString("Option%1").arg(option);
  // With no chooser on screen there is no button to tap, so the choice goes straight to the seat.
  if (!MatchScreen::Current().IsChooserOpen()) {
    seat.PunSelectOption(option);
  } else if (pilot.Sees(button) && pilot.WhyNotTappable(button).isEmpty()) {
    pilot.Tap(button);
  }
}

void PlayLocalSeat(Pilot& pilot) {
  Player* seat = Player::At(MatchStatics::PlayerIndex());
  // Acting while a move is in flight or touches are blocked would send input the table is not
  // ready for.
  if (!seat || !seat->mine() || !seat->MayDecide() || Player::ActionInFlight() ||
      MatchScreen::Current().OccludeTouches()) {
    return;
  }
  if (seat->state == PlayerState::Playing || seat->state == PlayerState::Discarding) {
    SwipeCard(pilot, *seat);
  } else if (seat->state == PlayerState::SelectingPawn) {
    TapPawn(pilot, *seat);
  } else if (seat->state == PlayerState::DiscardFromOther) {
    pilot.Tap(OnCanvas(GameManager::NextPlayer()->handCards.front()->placed().position));
  } else if (seat->IsChoosingOption()) {
    TapOption(pilot, *seat);
  }
}

const PilotCommand kTable("table", [](Pilot&, const QString&) { return DescribeTable(); });

const PilotCommand kAutoplay("autoplay", [](Pilot& pilot, const QString& arguments) {
  if (arguments != "on" && arguments != "off") throw PilotError("usage: autoplay on|off");
  SetAutoplay(pilot, arguments == "on");
  return Json();
});

}  // namespace

Json DescribeTable() {
  const GameManager* game = GameManager::Instance();
  if (!game) throw PilotError("no match is running");
  const rules::Table table = SnapshotOf(*game);
  return {{"turn", table.turnCount},
          {"seat", table.SeatOnTurn()},
          {"hands", HandCodes(table)},
          {"places", table.board.places},
          {"over", game->gameOver}};
}

// Works on its own copy and replaces every other seat's hand by its size: for seat 0, a second
// hand of four cards becomes the number 4.
Json SeenBy(Json table, int seat) {
  Json& hands = table["hands"];
  for (int other = 0; hands.is_array() && other < std::ssize(hands); ++other) {
    if (other != seat) hands[other] = hands[other].size();
  }
  return table;
}

void SetAutoplay(Pilot& pilot, bool on) {
  // A null function is empty, which ends the autoplay.
  pilot.SetBetweenFrames(on ? std::function([&pilot] { PlayLocalSeat(pilot); }) : nullptr);
}
