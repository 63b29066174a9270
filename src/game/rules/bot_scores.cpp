/*
 * Rates possible moves with plain numbers, higher being better. The board is copied at
 * construction, so scores do not follow later changes to the table. Pawns are taken from the seat
 * being moved, while team and walking permission are judged for `seat_`; the two differ once that
 * seat has won.
 */
#include "game/rules/bot_scores.h"

#include <algorithm>

#include "game/rules/card.h"
#include "game/rules/moves.h"

namespace rules {

using rules::PawnId;

namespace {

constexpr int kKillScore = 50;

}  // namespace

std::optional<PawnId> BotScores::PawnAhead(PawnId pawn, int steps) const {
  return board_.PawnOn(rules::WrapCell(board_.PlaceOf(pawn).place + steps));
}

int BotScores::PawnScore(PawnId pawn, int steps) const {
  if (steps <= 0 || !rules::CanWalk(board_, pawn, steps, seat_)) return 0;

  const int toFinish = board_.StepsToFinish(pawn);
  int score = 0;
  // With one pawn home and this one nine places short of the last place, `toFinish` is 8, so an
  // eight scores 100.
  if (toFinish == steps) {
    score = 100;
  } else if (toFinish == steps - 1) {
    score = 40;
  } else if (toFinish == steps - 2) {
    score = 30;
  } else if (board_[pawn] == rules::kStartPlace) {
    score = -15;
  }
  if (const auto victim = PawnAhead(pawn, steps)) {
    // Added to the score so far: leaving the start cell onto an opponent gives -15 + 50 = 35, onto
    // a team pawn -65.
    score += IsTeam(*victim) ? -kKillScore : kKillScore;
  }
  return score;
}

int BotScores::MoveScore(int steps) const {
  std::optional<int> best;
  for (const PawnId pawn : OwnPawns()) {
    if (rules::CanWalk(board_, pawn, steps, seat_)) {
      // An empty optional compares below any number, so a lone walk worth -15 is returned as -15,
      // not as 0.
      best = std::max(best, std::optional(PawnScore(pawn, steps)));
    }
  }
  return best.value_or(0);
}

int BotScores::ActivateScore() const {
  const int moved = board_.MovedSeat(seat_);
  if (board_.ActivePawns(moved).empty()) return 100;
  const auto occupant = board_.PawnOn(rules::StartCell(moved));
  if (!occupant) return 10;
  return occupant->seat == board_.MovedSeat(rules::PartnerOf(seat_)) ? -10 : kKillScore;
}

// Four steps back from just past the lane's entry save a whole lap.
int BotScores::FourScore() const {
  const auto nearEntry = [this](PawnId pawn) { return board_[pawn] < rules::kFour; };
  return 40 * static_cast<int>(std::ranges::count_if(OwnPawns(), nearEntry));
}

int BotScores::SevenScore() const {
  const rules::PawnIds pawns = OwnPawns();
  // The list has the furthest pawn first, so `back()` is the hindmost.
  return pawns.empty() || board_[pawns.back()] <= rules::kSeven ? 40 : 10;
}

int BotScores::FiveScore(PawnId pawn) const {
  // The extra five puts a plain walk of a team pawn at 5, ahead of the same walk by an opponent at
  // 0.
  if (IsTeam(pawn)) return PawnScore(pawn, rules::kFive) + rules::kFive;
  if (!rules::CanWalk(board_, pawn, rules::kFive, seat_)) return 0;

  const bool missesItsLane = board_[pawn] >= rules::kRingCells - rules::kFive;
  int score = missesItsLane ? 50 : 0;
  if (const auto victim = PawnAhead(pawn, rules::kFive)) {
    score += IsTeam(*victim) ? -kKillScore : kKillScore;
  }
  return score;
}

int BotScores::SwitchingScore(PawnId pawn) const {
  if (IsTeam(pawn)) return 40 - board_[pawn];
  const int cell = board_.PlaceOf(pawn).place;
  // High when the opponent is far along and its cell is far along for the mover too: places 60 and
  // 50 give 70. A team pawn scores the other way round, 30 at place 10.
  return board_[pawn] + rules::PlaceAt(board_.MovedSeat(seat_), cell) - 40;
}

}  // namespace rules
