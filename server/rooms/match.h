#pragma once

#include <array>
#include <optional>
#include <random>
#include <string>

#include "game/rules/table.h"
#include "server/base/json.h"

namespace server {

// The table of one room, with its shuffles and a transcript in self-play's format.
class Match {
 public:
  // What happened on the way to the next decision, in order: a deal, with every seat's new hand,
  // or a dead hand that its seat had to throw.
  struct Event {
    enum class Kind { Dealt, Thrown } kind;
    int turn;
    bool shuffled = false;
    int cardsEach = 0;
    int seat = 0;                                  // Of a thrown hand.
    std::array<rules::Hand, rules::kSeats> hands;  // Dealt; a thrown hand at `seat`.
  };

  Match(bool complex, bool quick, std::uint64_t seed);

  const rules::Table& Table() const { return table_; }
  const std::string& Transcript() const { return transcript_; }
  int LastPlayedTurn() const { return lastPlayedTurn_; }
  // The table as the pilot's `table` command prints it.
  Json Describe() const;

  // Goes on until a seat must decide, and returns what happened on the way.
  std::vector<Event> Advance();
  // False, with nothing changed, when the action does not fit the table.
  bool Play(std::span<const int> actionList, int originalCardIndex);
  // The next seat's card that the last action took with a Queen, if it took one.
  std::optional<rules::Card> LastTaken() const { return lastTaken_; }

 private:
  Json Hands() const;
  // A turn's line of the transcript is written as the turn goes, as its JSON would print.
  void OpenTurn();
  void CloseTurn(int cardCode);

  rules::Table table_;
  std::mt19937_64 random_;
  int lastPlayedTurn_ = -1;
  std::optional<rules::Card> lastTaken_;
  rules::Hand openHand_;  // Of the seat on turn, as its turn opened.
  std::string openTurn_;  // The line of the turn on, so far.
  std::string transcript_;
};

}  // namespace server
