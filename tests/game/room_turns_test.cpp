/*
 * Plays turns on a local match connected to a fake room and checks that both end with the same
 * table. Sit starts a match from a given board and hands, while Open starts one without them.
 * Turns then come in through room->Relay or ReceiveMovement, or go out through ActivateCard, and
 * RunFor lets game time pass. Outcomes are read from Agrees(), from SnapshotOf against
 * room->table, or from MatchEvents handlers, which must be subscribed before the turn that fires
 * them. The MatchServices hooks are static and capture locals of a test, so they have to be
 * cleared before that test returns.
 */
#include <algorithm>

#include "app/game_statics.h"
#include "backend/firebase_remote_config_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/catalogue/tier.h"
#include "engine/clock.h"
#include "engine/scenes.h"
#include "engine/stored_settings.h"
#include "game/board/pawn.h"
#include "game/match_services.h"
#include "game/match_statics.h"
#include "game/seats/player_utilities.h"
#include "tests/app/fake_player.h"
#include "tests/game/match_test.h"
#include "tests/game/rules/actions.h"

namespace {

using rules::BoardOf;
using rules::Facing;
using List = std::vector<int>;
using RoomTurns = MatchTest;

constexpr rules::Card kSix{6};

// The last four numbers of the list are seat 0's places. Pawn 0 walks from 10 to 16 and lands on
// its own pawn 1, which the list still names at 16. The replay has to read that second 16 as the
// victim's old place, so that one pawn is left on 16 and the other is back in the base.
TEST_F(RoomTurns, AVictimListedWhereItStoodStaysDead) {
  Sit(1, BoardOf({10, 16}, {30}), {{{kSix}, {{2}}}});
  room->Relay({0, 1, 0, 16, 16, 100, 100}, kSix.DeckIndex());
  EXPECT_TRUE(Agrees());
  EXPECT_EQ(room->table.board, BoardOf({16}, {30}));
}

// Pawn 1 walks four steps from 13 to 17 and pawn 0 three from 10 to 13. Replayed in the order of
// the list, pawn 0 would reach 13 while pawn 1 still stood there and kill it, so the front pawn
// has to go first.
TEST_F(RoomTurns, AReplayedSevenFollowsItsOwnPawnWithoutKillingItAndWins) {
  const rules::Card seven{rules::kSeven};
  int kills = 0;
  MatchEvents::PawnKilled.Subscribe(&scene(), [&](Pawn*) { ++kills; });
  Sit(1, BoardOf({10, 13}, {30}), {{{seven}, {{2}}}});
  room->Relay({0, 1, 0, 13, 17, 100, 100}, seven.DeckIndex());
  EXPECT_TRUE(Agrees());
  EXPECT_EQ(kills, 0);

  std::optional<bool> won;
  MatchEvents::GameOver.Subscribe(&scene(), [&](bool hasWon) { won = hasWon; });
  // The steps are 72 to 76 and 74 to 77, four and three. They fill seat 0's lane, and since seat 2
  // is already home its team wins. The local player sits in seat 2, so the event must say true.
  Sit(2, BoardOf({72, 74, 78, 79}, {}, {76, 77, 78, 79}), {{{seven}}});
  room->Relay({0, 1, 0, 76, 77, 78, 79}, seven.DeckIndex());
  RunFor(2);
  EXPECT_EQ(won, true);
}

TEST_F(RoomTurns, ASevenThatWinsWithALastSingleStepIsSentBeforeTheMatchEnds) {
  // Left empty until GameOver fires, so a match that never ends fails the test just as one that
  // ends before sending does.
  std::optional<bool> awaitedEcho;
  MatchEvents::GameOver.Subscribe(
      &scene(), [&](bool) { awaitedEcho = GameManager::Instance()->awaitingActionConfirmation; });
  // Seat 0 needs six steps from 70 to 76, and the seventh takes the partner's pawn from 75 to 76,
  // which completes both lanes.
  Sit(0, BoardOf({70, 77, 78, 79}, {}, {75, 77, 78, 79}), {{{{rules::kSeven}}}});
  seat(0).ActivateCard(0);
  RunFor(5);
  EXPECT_EQ(awaitedEcho, true);
}

// Seat 1's only pawn stands on seat 0's start cell, so the bring-out kills it. With nothing on the
// ring, seat 1's Two is useless and its hand is dropped. A check made before the landing would
// still count that pawn and leave the Two in hand.
TEST_F(RoomTurns, TheNextHandCheckWaitsForABringOutToLand) {
  Sit(0, BoardOf({30}, {Facing(1, 1)}, {30}), {{{{rules::kAce}}, {{2}}, {{3}}}});
  seat(0).ActivateCard(0);
  RunFor(2);
  seat(0).PunSelectOption(1);
  EXPECT_TRUE(Agrees());
  EXPECT_TRUE(seat(1).handCards.empty());
}

TEST_F(RoomTurns, AStaleActionIsDroppedAndABadOneAsksForAResync) {
  // In turn: an empty list, a hand index past the one card held, a seat 7, a place 90, a take of
  // another's card with a Six, and a good walk sent with a card index that is not the Six's.
  const std::pair<List, int> bad[] = {{{}, kSix.DeckIndex()},
                                      {{3, 1, 0, 16, 100, 100, 100}, kSix.DeckIndex()},
                                      {{0, 1, 7, 16, 100, 100, 100}, kSix.DeckIndex()},
                                      {{0, 1, 0, 90, 100, 100, 100}, kSix.DeckIndex()},
                                      {{0, 5, 1, 0, 10, 100, 100, 100}, kSix.DeckIndex()},
                                      {{0, 1, 0, 16, 100, 100, 100}, 0}};
  for (const auto& [list, cardIndex] : bad) {
    Sit(1, BoardOf({10}, {30}), {{{kSix}, {{2}}}});
    // The table is at turn 40, so an action numbered 39 is old news and is dropped without a
    // request, however malformed it is. The same action numbered 40 means that this table and the
    // room disagree, hence the resync. Neither may change the table.
    game->ReceiveMovement(39, list, cardIndex);
    EXPECT_EQ(room->resyncs, 0);
    game->ReceiveMovement(40, list, cardIndex);
    EXPECT_EQ(room->resyncs, 1);
    EXPECT_EQ(SnapshotOf(*game), room->table);
  }
}

// Only what a turn did to others, or to this player's marbles, is announced.
TEST_F(RoomTurns, AReplayedTurnShowsTheNoticeOfWhatItDid) {
  using enum ActionNotice;
  using rules::Action;
  using Type = rules::MovementMessageType;
  const rules::Card jack{rules::kJack};
  const rules::Card ten{rules::kTen};
  const rules::Card redQueen{rules::kQueen, rules::Suit::Hearts};
  const rules::Board facing = BoardOf({10}, {30});
  const rules::Board prey = BoardOf({10}, {Facing(1, 16)});
  // The local seat decides what is announced: the same walk from 10 onto 16 gives Kill when
  // watched from seat 1, whose pawn dies, and nothing from seat 2. The forced discard takes two
  // turns, the Ten by seat 0 and the throw by seat 1, yet gives a single notice.
  const struct {
    const char* what;
    int localSeat;
    rules::Board board;
    Hands hands;
    std::vector<std::pair<Action, rules::Card>> turns;
    std::vector<ActionNotice> notices;
  } cases[] = {
      {"a swap",
       3,
       facing,
       {{{jack}, {{2}}}},
       {{rules::JackSwap(facing, {0, 0}, {1, 0}), jack}},
       {Swap}},
      {"a bring-out",
       3,
       BoardOf({}),
       {{{{rules::kAce}}, {{2}}}},
       {{rules::BringOut(BoardOf({}), {0, 0}), {rules::kAce}}},
       {}},
      {"a card thrown unused", 2, BoardOf({77}), {{{kSix}, {{2}}}}, {{rules::Throw(0), kSix}}, {}},
      {"a discard that a Ten forced",
       2,
       BoardOf({10}, {10}),
       {{{ten}, {{2}}}},
       {{rules::Unmoved(Type::DiscardFromOpponent), ten}, {rules::Throw(0, 1), {2}}},
       {Discard}},
      {"a card taken by a Queen",
       2,
       BoardOf({10}, {10}),
       {{{redQueen}, {{2}, {3}}}},
       {{rules::Unmoved(Type::DiscardQueen, 0, 1), redQueen}},
       {Discard}},
      {"a kill of this player's marble",
       1,
       prey,
       {{{kSix}, {{2}}}},
       {{rules::Walk(prey, {0, 0}, 6), kSix}},
       {Kill}},
      {"a kill of another's marble",
       2,
       prey,
       {{{kSix}, {{2}}}},
       {{rules::Walk(prey, {0, 0}, 6), kSix}},
       {}},
  };
  std::vector<ActionNotice> shown;
  MatchEvents::NoticeShown.Subscribe(&scene(),
                                     [&](ActionNotice notice) { shown.push_back(notice); });
  for (const auto& c : cases) {
    Sit(c.localSeat, c.board, c.hands);
    // Cleared after the setup, so that only notices of the relayed turns are compared.
    shown.clear();
    for (const auto& [action, card] : c.turns) room->Relay(rules::Encode(action), card.DeckIndex());
    RunFor(5);
    EXPECT_TRUE(Agrees()) << c.what;
    EXPECT_EQ(shown, c.notices) << c.what;
  }
}

// The bot that takes over seat 0 inherits a turn that has already been played. Initialising the
// player again must not send that walk to the room a second time.
TEST_F(RoomTurns, AReplayedTurnIsNotSentAgainWhenItsPlayerLeaves) {
  Sit(1, BoardOf({10}, {30}), {{{kSix, {3}}, {{2}}}});
  room->Relay({0, 1, 0, 16, 100, 100, 100}, kSix.DeckIndex());
  room->HandToBot(0);
  PlayerUtilities::ReInitPlayer(&seat(0));
  EXPECT_TRUE(Agrees());
  EXPECT_FALSE(room->sent.contains("playerAction"));

  // Outside a friendly room the bot goes on under the leaver's name, whatever the next match is
  // set up with meanwhile.
  EXPECT_TRUE(seat(0).controlledByAI());
  Scenes::Load(SceneId::Match, MatchSetup{.lobby = MatchStatics::LobbyType::Friendly});
  EXPECT_EQ(seat(0).playerData().playerName, "User 0");
}

// Seat 0 holds the only two cards, so both turns are its own. With the echo held back, 20 seconds
// without time on the clock still yield one turn. Clearing the flag by hand stands for the echo
// and lets the second go out.
TEST_F(RoomTurns, NobodyDecidesHereWhileAnEchoIsOutstanding) {
  Sit(0, BoardOf({10}), {{{kSix, {3}}}});
  room->echoes = false;
  outOfTime = true;
  RunFor(20);
  EXPECT_EQ(room->turns.size(), 1u);
  game->awaitingActionConfirmation = false;
  RunFor(1);
  EXPECT_EQ(room->turns.size(), 2u);
}

TEST_F(RoomTurns, ATableThatStaysBehindAsksForAResyncButNotTooOften) {
  Sit(1, BoardOf({10}, {30}), {{{kSix}, {{2}}}});
  // Accept moves the room's table on without relaying the turn, so the local table is one behind.
  room->Accept({0, 1, 0, 16, 100, 100, 100}, kSix.DeckIndex());
  RunFor(5.9);
  EXPECT_EQ(room->resyncs, 0);
  RunFor(0.2);
  EXPECT_EQ(room->resyncs, 1);
  // The request went out about 6 seconds after the turn. At 10.8 seconds a new one is refused and
  // at 11.2 it is granted, so the gap between two is about 5 seconds. The refusal must not start
  // that wait over, or the second call would fail too.
  RunFor(4.7);
  EXPECT_FALSE(game->RequestResync());
  RunFor(0.4);
  EXPECT_TRUE(game->RequestResync());
}

TEST_F(RoomTurns, ATurnThatLeavesTheTableApartFromTheRulesIsCountedAndResynced) {
  // The counter is static and keeps its value from one match to the next, so only its rise is
  // compared.
  const int before = GameManager::tableDifferences;
  Sit(0, BoardOf({10}, {30}), {{{kSix}, {{2}}}});
  seat(0).ActivateCard(0);
  // Moves a pawn that the Six has nothing to do with while the turn is still running, so the table
  // that results is not the one the rules give.
  pawn(1, 0)->PlaceAt(40);
  RunFor(3);
  EXPECT_EQ(GameManager::tableDifferences - before, 1);
  EXPECT_EQ(room->resyncs, 1);
  allowedTableDifferences = 1;

  // A turn played as the rules say is left alone.
  Sit(0, BoardOf({10}, {30}), {{{kSix}, {{2}}}});
  seat(0).ActivateCard(0);
  RunFor(3);
  EXPECT_EQ(GameManager::tableDifferences - before, 1);
}

TEST_F(RoomTurns, LosingTheSeatsInMidTurnFreezesTheTableUntilTheReset) {
  const rules::Card queen{rules::kQueen, rules::Suit::Hearts};
  // A plain walk, a red Queen and a Jack are each cut off 0.3 seconds after the card is activated.
  for (const rules::Card card : {kSix, queen, rules::Card{rules::kJack}}) {
    Sit(0, BoardOf({10}, {30}), {{{card}, {{2}, {3}}}});
    seat(0).ActivateCard(0);
    RunFor(0.3);
    Drop(10);
    RunFor(10);
    EXPECT_TRUE(Agrees());
  }
}

TEST_F(RoomTurns, ADamagedRoomStateStillGivesATable) {
  Sit(2, BoardOf({10}, {30}), {{{kSix}, {{2}}}});
  // The deck index lies far beyond the two cards listed, which are the same card twice. Below, a
  // marble has a place off the board and a player a state out of range. Only soundness is asked of
  // the result, since there is no right table to compare with.
  room->state.deck = {.index = 900, .cards = {{0, 9, 77}, {0, 9, 77}}};
  room->state.players[0].marbles = {{0, 500, false, true}, {0, 9, true, true}};
  room->state.players[1].state = 9;
  Resync();
  EXPECT_TRUE(SnapshotOf(*game).IsSound());
}

// Team 1 is seats 1 and 3, so seat 3 wins, seat 2 loses and a spectator is told false. The verdict
// comes twice but must give one event, and not within the first 1.4 seconds.
TEST_F(RoomTurns, TheServersVerdictEndsTheMatchOnce) {
  for (const auto [localSeat, wins] :
       {std::pair{3, true}, {2, false}, {FakeRoom::kSpectator, false}}) {
    Sit(localSeat, BoardOf({10}), {{{kSix}}});
    std::vector<bool> results;
    // The handler writes to `results`, which lives for one pass of the loop, so it is bound to
    // this pass's game and not to scene().
    MatchEvents::GameOver.Subscribe(game, [&](bool hasWon) { results.push_back(hasWon); });
    game->ForceGameOver(1);
    game->ForceGameOver(1);
    RunFor(1.4);
    EXPECT_TRUE(results.empty());
    RunFor(5);
    EXPECT_EQ(results, std::vector{wins});
  }
}

TEST_F(RoomTurns, TheThirdTimeOutInARowKicks) {
  int kicks = 0;
  MatchEvents::InactivityKick.Subscribe(&scene(), [&] { ++kicks; });
  // Only seat 0 has cards, so every turn is its own and the time-outs follow one another without a
  // break.
  Sit(0, BoardOf({10, 40}), {{{kSix, {2}, {3}, {8}}}});
  outOfTime = true;
  ASSERT_TRUE(RunUntil([&] { return room->turns.size() == 2; }));
  EXPECT_EQ(kicks, 0);
  ASSERT_TRUE(RunUntil([&] { return room->turns.size() == 3; }));
  EXPECT_EQ(kicks, 1);
}

TEST_F(RoomTurns, TheFeeIsRetriedEverLessOftenButAGuestsMatchCountsOnce) {
  // A failure with -1 is tried again, while 215 is final and leaves a single call.
  for (const int status : {-1, 215}) {
    std::vector<double> calls;
    // The guest's count is stored, so it has to start from nothing in each pass for the expected 1
    // to hold.
    StoredSettings::DeleteAll();
    MatchServices::IsAnonymous = [] { return true; };
    MatchServices::EnterGame = [&](const QString& tier, VoidCallback, IntegerCallback failed) {
      EXPECT_EQ(tier, "gold");
      calls.push_back(Clock::Time());
      // The lambda copies `failed` and `status`, because it runs 0.1 seconds later, after the hook
      // has returned.
      scene().After(0.1, [=] { failed(status); });
    };
    next = {.lobby = MatchStatics::LobbyType::Competitive,
            .tier = std::make_shared<Tier>(Tier{.Id = "gold"})};
    Open(0, false, false, 1);
    EXPECT_TRUE(Agrees());
    RunFor(120);
    EXPECT_EQ(StoredSettings::GetInt("Guest_Game_Count"), 1);
    if (status == 215) {
      EXPECT_EQ(calls.size(), 1u);
      continue;
    }
    // Well past the ten attempts that come within the first minute.
    ASSERT_GT(calls.size(), 12u);
    std::vector<double> pauses;
    // The 0.1 seconds that each failure takes to arrive are not part of the pause. What is left
    // grows from 1 second to a ceiling of 10.
    for (std::size_t i = 1; i < calls.size(); ++i) pauses.push_back(calls[i] - calls[i - 1] - 0.1);
    EXPECT_NEAR(pauses.front(), 1, 0.05);
    EXPECT_TRUE(std::ranges::is_sorted(pauses));
    EXPECT_NEAR(pauses.back(), 10, 0.05);
  }
  MatchServices::IsAnonymous = nullptr;
  MatchServices::EnterGame = nullptr;
}

TEST_F(RoomTurns, AFeeIsNotTriedAgainAfterALongGapLestItBePaidTwice) {
  int calls = 0;
  MatchServices::EnterGame = [&](const QString&, VoidCallback, IntegerCallback failed) {
    ++calls;
    failed(-1);
  };
  next = {.lobby = MatchStatics::LobbyType::Competitive,
          .tier = std::make_shared<Tier>(Tier{.Id = "gold"})};
  Open(0, false, false, 1);
  EXPECT_TRUE(Agrees());
  const int before = calls;
  // As if the device had slept in the background.
  Clock::SetUnixMs(Clock::UnixMs() + 120'000);
  RunFor(30);
  EXPECT_EQ(calls, before);
  MatchServices::EnterGame = nullptr;
}

TEST_F(RoomTurns, ADropBeforeTheFirstTurnStillPaysTheFeeOnce) {
  // The room starts playing at 0.5 seconds, so the first drop comes while it is still loading and
  // the other two after the start.
  for (const double dropAt : {0.2, 0.8, 2.0}) {
    int calls = 0;
    // The hook never reports back, so a second call could only come from the match starting the
    // payment again after the drop.
    MatchServices::EnterGame = [&](const QString&, VoidCallback, IntegerCallback) { ++calls; };
    next.tier = std::make_shared<Tier>();
    Open(1, false, true, 1);
    room->state.serverGameState = PelmoraColyseus::ServerGameState::LoadingGame;
    game->After(
        0.5, [&] { room->state.serverGameState = PelmoraColyseus::ServerGameState::PlayingGame; });
    RunFor(dropAt);
    Drop(0.4);
    RunFor(5);
    EXPECT_TRUE(Agrees()) << dropAt;
    EXPECT_EQ(calls, 1) << dropAt;
  }
  MatchServices::EnterGame = nullptr;
}

TEST_F(RoomTurns, AShuffleWaitsUntilALaggingTableHasDealtTheOldDeck) {
  Sit(1, BoardOf({10}), {{{kSix}}});
  Deck& deck = *game->deck();
  // One card of the old deck is left to deal. Cards are drawn from the index down, so that is the
  // front one.
  deck.index = 1;
  Card* last = deck.cards.front();
  std::ranges::reverse(room->table.deck);
  room->Publish();
  // The room's deck is already the new order, but taking it now would lose the old card. It is
  // adopted by the Refill that follows the empty draw.
  deck.SyncWithOnlineDeck();
  EXPECT_TRUE(deck.Refill());
  EXPECT_EQ(deck.Draw(), last);
  EXPECT_EQ(deck.Draw(), nullptr);
  EXPECT_TRUE(deck.Refill());
  EXPECT_EQ(SnapshotOf(*game).deck, room->table.deck);
}

TEST_F(RoomTurns, OnePlayersTutorialDoesNotChangeARoomsBoard) {
  FakePlayer newcomer;
  auto catalogue = std::make_shared<GameData>();
  catalogue->UnlockLevels.StartTutorial = 5;
  Catalogue::Current = catalogue;
  RemoteValues::TutorialSegment = 1;
  RemoteValues::EnableOnboarding = true;
  // Makes sure that this player really is due the tutorial; otherwise the agreement below would
  // prove nothing.
  ASSERT_TRUE(GameStatics::QuickModeTutorial());
  MatchServices::QuickModeTutorialDue = GameStatics::QuickModeTutorial;
  Open(0, false, false, 1);
  EXPECT_TRUE(Agrees());
  RemoteValues::EnableOnboarding = false;
  MatchServices::QuickModeTutorialDue = {};
}

}  // namespace
