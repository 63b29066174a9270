/*
 * Puts the device's match scene opposite a `FakeRoom` and checks that both hold the same table.
 * `Join` builds the room and the scene, after which `Open` lets the room deal, or `Sit` resyncs
 * the device into a given position. `CatchUp` steps the engine until the device reaches the room's
 * turn, and `Agrees` does that before it compares.
 */
#include "tests/game/match_test.h"

#include "app/game_statics.h"
#include "app/match_entry.h"
#include "framework/library/vl_debug_logger.h"
#include "game/match_statics.h"

namespace {

// Whole matches take too many frames at the screen's rate.
constexpr double kLongFrame = 0.1;

}  // namespace

void rules::PrintTo(const Table& table, std::ostream* out) {
  *out << "turn " << table.turnCount << ", deck " << table.deckIndex << ", hands "
       << testing::PrintToString(HandCodes(table)) << ", places "
       << testing::PrintToString(table.board.places) << ", states";
  for (const PlayerState state : table.states) *out << ' ' << NameOf(state);
}

MatchTest::MatchTest() {
  VlDebugLogger::ForceOn = false;
  Install(this);
  MatchEntry::Install();
}

void MatchTest::TearDown() {
  // The counter is static and runs on from test to test, so just the growth since this fixture was
  // built counts.
  EXPECT_EQ(GameManager::tableDifferences - tableDifferencesBefore_, allowedTableDifferences)
      << "turns left the table apart from the rules'";
}

void MatchTest::Join(int localSeat, const rules::Table& table, quint64 seed, bool quick) {
  // The old scene goes before its room is replaced, and the new room is published before the new
  // scene is added, so the scene finds a state to read.
  if (game) game->Destroy();
  GameStatics::ResetValues();
  MatchSetup setup = next;
  if (quick) setup.lobby = MatchStatics::LobbyType::QuickMode;
  setup.complex = table.complex;
  room = std::make_unique<FakeRoom>(localSeat, seed);
  room->showsEveryHand = showEveryHand;
  room->table = table;
  room->Publish();
  for (int index = 0; index < rules::kSeats; ++index) Player::Create(index);
  game = scene().Add<GameManager>(setup);
}

void MatchTest::Open(int localSeat, bool complex, bool quick, quint64 seed) {
  Join(localSeat, rules::Table::Opening(complex, quick), seed, quick);
  // Follows `Join` because the room reports shuffles and thrown hands to the running
  // `GameManager`.
  room->Advance();
}

void MatchTest::DealHands(rules::Table& table) {
  std::vector<rules::Card> order;
  for (const rules::Hand& hand : table.hands) order.insert(order.end(), hand.begin(), hand.end());
  for (const rules::Card card : table.deck) {
    if (std::ranges::find(order, card) == order.end()) order.push_back(card);
  }
  // With hands {king} and {five}, the king lands on the last place and the five just before it. A
  // card held twice makes `order` longer than the deck, which then stays as it was.
  if (order.size() == table.deck.size()) std::ranges::copy(order, table.deck.rbegin());
  table.deckIndex = 0;
}

void MatchTest::Sit(int localSeat, const rules::Board& board, const Hands& hands) {
  rules::Table table = rules::Table::Opening(true, false);
  table.turnCount = 40;
  table.board = board;
  table.hands = hands;
  table.states[0] = PlayerState::Playing;
  DealHands(table);
  Join(localSeat, table);
  Resync();
  ASSERT_TRUE(CatchUp());
  RunFor(1);  // The hand is still being laid out.
}

void MatchTest::Resync() {
  game->isStarted = false;
  game->ResetGame();
  // A failed reset leaves here, before any turn is started.
  ASSERT_TRUE(game->lastResetGameSucceeded);
  GameManager::CurrentPlayer()->StartTurn();
}

void MatchTest::Drop(double seconds) {
  // From here `State` returns null, until the connection is back.
  room->connected = false;
  for (Player* player : Player::All()) player->Destroy();
  RunFor(seconds);
  room->connected = true;
  for (int index = 0; index < rules::kSeats; ++index) Player::Create(index);
  Resync();
}

bool MatchTest::CatchUp() {
  for (const double end = Clock::Time() + 120; Clock::Time() < end; Engine::Step(kLongFrame)) {
    // The turn must match as well, since an open decision window may belong to a turn that the
    // room has already left behind.
    const bool deciding = game->gameState == GameManager::GameState::WaitingForPlayer;
    if (game->gameOver || (deciding && game->turnCount() == room->table.turnCount)) return true;
  }
  return false;
}

testing::AssertionResult MatchTest::Agrees() {
  const bool caughtUp = CatchUp();
  const rules::Table local = SnapshotOf(*game);
  // Only what the room shows this device: of the deck the places in `seen`, and of the hands its
  // own, and how many cards the others hold.
  const auto seen = room->SeenBy(room->table, room->localSeat());
  const auto shown = [&](rules::Table table) {
    // The same mask, taken from the room's table, covers both sides. Blanked hands keep their
    // length, so a wrong number of cards still shows.
    for (int position = 0; position < rules::kDeckSize; ++position) {
      if (!seen[position]) table.deck[position] = {};
    }
    for (int seat = 0; seat < rules::kSeats; ++seat) {
      if (seat != room->localSeat() && !room->showsEveryHand) {
        std::ranges::fill(table.hands[seat], rules::Card{});
      }
    }
    return table;
  };
  // Once the match is over, just the boards are compared. Equal tables still fail if the device
  // had to resync to get there.
  const bool same =
      game->gameOver ? local.board == room->table.board : shown(local) == shown(room->table);
  if (caughtUp && same && room->resyncs == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "after " << room->resyncs << " resyncs\n  here: " << testing::PrintToString(local)
         << "\n  room: " << testing::PrintToString(room->table);
}
