#pragma once

#include <random>
#include <string>

#include "game/rules/table.h"
#include "server/base/json.h"

namespace server {

// The table of one room, with its shuffles and a transcript in self-play's format.
class Match {
 public:
  struct Deal {
    bool shuffled;
    int cardsEach;
  };

  Match(bool complex, bool quick, std::uint64_t seed);

  const rules::Table& Table() const { return table_; }
  const std::string& Transcript() const { return transcript_; }
  int LastPlayedTurn() const { return lastPlayedTurn_; }
  // The table as the pilot's `table` command prints it.
  Json Describe() const;

  // Goes on until a seat must decide, and returns the deals made on the way.
  std::vector<Deal> Advance();
  // False, with nothing changed, when the action does not fit the table.
  bool Play(std::span<const int> actionList, int originalCardIndex);

 private:
  Json Hands() const;
  void OpenTurn();
  void CloseTurn(int cardCode);

  rules::Table table_;
  std::mt19937_64 random_;
  int lastPlayedTurn_ = -1;
  Json openTurn_;
  std::string transcript_;
};

}  // namespace server
