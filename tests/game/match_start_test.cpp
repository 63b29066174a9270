#include "game/match_statics.h"
#include "tests/game/match_test.h"

namespace {

using MatchStart = MatchTest;
using LoadingState = MatchStatics::GameLoadingState;

// A training match on the table of a room's match, with no reset between them: what the first
// table took, the second must not find.
TEST_F(MatchStart, ATrainingAfterARoomsMatchBeginsWithNothingOfIt) {
  Open(2, false, false, 1);
  ASSERT_TRUE(CatchUp());
  ASSERT_TRUE(MatchStatics::Ready());
  room.reset();
  game->Destroy();
  RunFor(0.1);

  game = scene().Add<GameManager>(MatchSetup{.seated = true});
  EXPECT_FALSE(MatchStatics::Ready()) << "the first table took moves, the second not yet";
  EXPECT_EQ(MatchStatics::CurrentGameLoadingState(), LoadingState::LoadedGameScene);
  ASSERT_TRUE(RunUntil([] { return MatchStatics::Ready(); }));
  EXPECT_EQ(MatchStatics::CurrentGameLoadingState(), LoadingState::StartedGame);

  game->Destroy();
  RunFor(0.1);
  EXPECT_FALSE(MatchStatics::Ready()) << "nothing takes moves without a table";
  EXPECT_EQ(MatchStatics::CurrentGameLoadingState(), LoadingState::None);
}

}  // namespace
