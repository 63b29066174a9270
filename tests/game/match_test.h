#pragma once

#include <memory>

#include "game/game_manager.h"
#include "game/match_events.h"
#include "game/match_screen.h"
#include "tests/game/fake_room.h"
#include "tests/game/rules/boards.h"
#include "tests/support/engine_test.h"
#include "tools/selfplay/table_snapshot.h"

namespace rules {
void PrintTo(const Table& table, std::ostream* out);
}

// This device's table in a fake room, under a fake screen.
class MatchTest : public EngineTest, public MatchScreen {
 protected:
  using Hands = std::array<rules::Hand, rules::kSeats>;

  MatchTest();
  // Every turn must have left the table where the rules put it, unless the test says otherwise.
  void TearDown() override;

  // A new match scene, which takes the place of any earlier one. The match has yet to open.
  void Join(int seat, const rules::Table& table, quint64 seed = 1, bool quick = false);
  // The same, with the room's first deal made.
  void Open(int seat, bool complex, bool quick, quint64 seed);
  // What the next match is set up with, besides its rules and a quick mode's lobby.
  MatchSetup next;
  // Joins a Complex match in its last deal, and waits for seat 0's decision window.
  void Sit(int seat, const rules::Board& board, const Hands& hands);
  // What the room client does once the room's state is there.
  void Resync();
  // The connection is lost, with the seats, and comes back after `seconds`.
  void Drop(double seconds);
  // Until a seat must decide on the turn that the room is at, or the match is over.
  [[nodiscard]] bool CatchUp();
  // Whether the table is the room's.
  [[nodiscard]] testing::AssertionResult Agrees();
  // Lays the deck out as a deal leaves it for the hands of `table`: their cards drawn from its
  // end, seat by seat, and all others on the pile.
  static void DealHands(rules::Table& table);

  static Player& seat(int index) { return *Player::At(index); }
  static Pawn* pawn(int seat, int index) { return Base::OfSeat(seat)->unSortedPawns[index]; }

  bool OccludeTouches() const override { return occluded; }
  bool IsOutOfTime(int) const override { return outOfTime; }

  std::unique_ptr<FakeRoom> room;
  GameManager* game = nullptr;
  bool occluded = false;
  bool outOfTime = false;
  int allowedTableDifferences = 0;
  // The rooms that `Join` opens show this device every hand, for a test that plays every seat here.
  bool showEveryHand = false;

 private:
  const int tableDifferencesBefore_ = GameManager::tableDifferences;
};
