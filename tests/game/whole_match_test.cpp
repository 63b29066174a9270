/*
 * Plays matches from the first turn to the last, first with the self-play tool and then in the
 * real game against a fake room. Record makes random decisions for the seat on turn and returns
 * the room's turns, each with its action and the table before it. The other tests relay those
 * turns to a device at another seat, or reset a device to the table before any of them. Agrees
 * compares the device with the room throughout.
 */
#include <sstream>

#include "framework/library/vl_debug_logger.h"
#include "game/board/pawn.h"
#include "game/cards/queen.h"
#include "tests/game/match_test.h"
#include "tools/selfplay/self_play.h"

namespace {

// Plays one match and returns all that it wrote. A failure names the seed, which is enough to play
// the same match again.
std::string Transcript(const SelfPlayMatch& match) {
  VlDebugLogger::ForceOn = false;
  std::ostringstream lines;
  EXPECT_EQ(PlayMatch(match, lines).error, "") << "seed " << match.seed;
  return lines.str();
}

TEST(SelfPlay, EveryModeEndsSoundlyAndASeedGivesOneMatch) {
  for (const bool complex : {false, true}) {
    for (const bool quick : {false, true}) {
      for (quint64 seed = 1; seed <= 8; ++seed) {
        EXPECT_THAT(Transcript({seed, complex, quick}), testing::HasSubstr("{\"winner\":"));
      }
      // Compares the whole text of two runs, so a random choice that does not come from the seed
      // shows up at the first line it changes.
      EXPECT_EQ(Transcript({9, complex, quick}), Transcript({9, complex, quick}));
    }
  }
}

struct Mode {
  bool complex;
  bool quick;
};

// Random play reaches splits, swaps and self-kills that the bots avoid.
class WholeMatch : public MatchTest, public testing::WithParamInterface<Mode> {
 protected:
  // The list must not be empty. The size is passed as Range's upper end, so the draw has to stay
  // below it to be a valid index.
  template <class List>
  auto Any(const List& list) {
    return list[dice_.Range(0, static_cast<int>(list.size()))];
  }

  // Makes at most one decision for the player, by the state it is in. An open choice of options is
  // looked at before the state, as it has to be answered first.
  void DecideAtRandom(Player& player) {
    if (player.IsChoosingOption()) {
      player.PunSelectOption(dice_.Range(0, static_cast<int>(player.cardOptions.size())));
    } else if (player.state == PlayerState::SelectingPawn) {
      player.Pick(Any(player.SelectablePawns()));
    } else if (player.state == PlayerState::DiscardFromOther) {
      Queen* queen = game->ActiveCardAs<Queen>();
      // ASSERT_TRUE leaves the function at once, so a null Queen is not used below; this also
      // needs the function to return void.
      ASSERT_TRUE(queen) << "only a Queen takes from the next hand";
      queen->Take(Any(GameManager::NextPlayer()->handCards));
    } else if (player.state == PlayerState::Discarding) {
      player.DiscardCard(player.IndexOf(Any(player.handCards)));
    } else if (Card* card = Any(player.handCards); card->CanActivate() || !player.playableCard) {
      // A card that cannot be activated is passed over while another is playable: nothing happens,
      // and Record draws again on its next frame. With no playable card, any may be thrown.
      player.ActivateCard(player.IndexOf(card));
    }
  }

  // Decides every seat's turns on this device, which must agree with the room after each.
  std::vector<FakeRoom::Turn> Record(int localSeat, quint64 seed) {
    // Raised for this Open alone, so that the Open or Join that follows a recording runs without
    // it.
    showEveryHand = true;
    Open(localSeat, GetParam().complex, GetParam().quick, seed);
    showEveryHand = false;
    while (!HasFailure() && !game->gameOver) {
      EXPECT_TRUE(Agrees()) << "seed " << seed;
      const std::size_t played = room->turns.size();
      // Steps frames of 0.1 s until the room has one more turn. Past 1000 frames, about 100 s of
      // game time, the turn counts as hung.
      for (int frame = 0; room->turns.size() == played && !game->gameOver; ++frame) {
        if (frame > 1000) return ADD_FAILURE() << "a turn hangs, seed " << seed, room->turns;
        Player& player = *GameManager::CurrentPlayer();
        // No second decision is made while the first is still under way.
        if (player.MayDecide() && !Player::ActionInFlight()) DecideAtRandom(player);
        Engine::Step(0.1);
      }
    }
    return room->turns;
  }

 private:
  // The fixture is built anew for each test, so every test starts on the same row of random
  // numbers.
  Random dice_{5};
};

// Seed 3, for example, is recorded at seat 3 and replayed at seat 0.
TEST_P(WholeMatch, ReplaysTheSameAtAnotherSeat) {
  for (int seed = 0; seed < rules::kSeats && !HasFailure(); ++seed) {
    const std::vector<FakeRoom::Turn> turns = Record(seed % rules::kSeats, seed);
    Open((seed + 1) % rules::kSeats, GetParam().complex, GetParam().quick, seed);
    for (std::size_t i = 0; i < turns.size(); ++i) {
      // On every other match the actions come in bursts, ahead of the turns they belong to.
      if (seed % 2 == 0 || i % 9 == 0) ASSERT_TRUE(Agrees()) << "seed " << seed;
      room->Relay(turns[i].actionList, turns[i].cardIndex);
    }
    // The last burst may have been relayed with no time for the device to play it, so it gets up
    // to 120 s to reach the end.
    EXPECT_TRUE(RunUntil([&] { return game->gameOver; }, 120));
    EXPECT_TRUE(Agrees());
    // The device only followed what the room relayed, so it must not have sent an action of its
    // own.
    EXPECT_FALSE(room->sent.contains("playerAction"));
  }
}

TEST_P(WholeMatch, ResetsAtAnyTurnFromAnySeat) {
  const std::vector<FakeRoom::Turn> turns = Record(0, 11);
  for (int localSeat = FakeRoom::kSpectator; localSeat < rules::kSeats; ++localSeat) {
    Join(localSeat, turns.front().before);
    // The last turn is left out, since it ends the match and leaves nothing to play on from.
    for (std::size_t i = 0; i + 1 < turns.size(); ++i) {
      // The recorded table replaces the room's, so each reset starts from a known position,
      // whatever the previous pass left behind.
      room->table = turns[i].before;
      room->Publish();
      Resync();
      ASSERT_TRUE(Agrees()) << "seat " << localSeat;

      // The table must also play on from there; or the next reset finds it in mid-turn.
      room->Relay(turns[i].actionList, turns[i].cardIndex);
      if (i % 3 == 0) ASSERT_TRUE(Agrees()) << "seat " << localSeat;
      // Between 0 and 16 frames, up to 1.6 s, so the next reset comes at varying moments of the
      // turn.
      for (std::size_t frame = 0; frame < i % 17; ++frame) Engine::Step(0.1);
    }
  }
}

TEST_P(WholeMatch, TheRoomsBotsAndTheTimeOutPlayItOut) {
  Open(1, GetParam().complex, GetParam().quick, 3);
  // Seat 1 stays with this device, but no one decides for it here: its turns are left to the
  // time-out.
  for (const int other : {0, 2, 3}) room->HandToBot(other);
  outOfTime = true;
  // The room may win on a bot's move while this device has yet to play it out.
  const auto won = [&] { return room->table.board.WinningTeam().has_value(); };
  while (!won()) {
    ASSERT_TRUE(Agrees());
    const std::size_t played = room->turns.size();
    // A win ends the wait too, as no further turn comes after it.
    ASSERT_TRUE(RunUntil([&] { return room->turns.size() > played || won(); }));
  }
  ASSERT_TRUE(RunUntil([&] { return game->gameOver; }, 120));
  EXPECT_TRUE(Agrees());
}

INSTANTIATE_TEST_SUITE_P(Modes, WholeMatch,
                         testing::Values(Mode{false, false}, Mode{true, false}, Mode{false, true},
                                         Mode{true, true}));

}  // namespace
