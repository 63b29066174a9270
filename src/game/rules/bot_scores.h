#pragma once

#include "game/rules/board.h"

namespace rules {

// How the bot of `seat` values moves on a board. The numbers are rules of thumb; players know how
// these bots behave, so change them only on purpose.
class BotScores {
 public:
  BotScores(const rules::Board& board, int seat) : board_(board), seat_(seat) {}

  // 0 for a walk that the pawn cannot make, and for every backward one.
  int PawnScore(rules::PawnId pawn, int steps) const;
  // Of the best own pawn.
  int MoveScore(int steps) const;
  // Of bringing a pawn out.
  int ActivateScore() const;
  int FourScore() const;
  int SevenScore() const;
  // Of one pawn on the ring, as the subject of a Five or of a swap.
  int FiveScore(rules::PawnId pawn) const;
  int SwitchingScore(rules::PawnId pawn) const;

 private:
  bool IsTeam(rules::PawnId pawn) const { return rules::SameTeam(pawn.seat, seat_); }
  rules::PawnIds OwnPawns() const { return board_.NotFinishedPawns(board_.MovedSeat(seat_)); }
  std::optional<rules::PawnId> PawnAhead(rules::PawnId pawn, int steps) const;

  const rules::Board board_;
  const int seat_;
};

}  // namespace rules
