/*
 * Checks which theme a match gets and how the laid theme follows the match. The choice is tested
 * by calling ThemeFor with a fake room, a tier and the player's equipped item. For the rest, Open
 * builds a training match, its table and a spawner on that table, and the tests raise match events
 * or touches and read the props' skeletons and places. The room and the theme hook are installed
 * globally, so the tests that set them also take them out.
 */
#include "match_ui/themes/theme_spawner.h"

#include "app/game_statics.h"
#include "app/item_selection.h"
#include "base/catalogue/tier.h"
#include "engine/device.h"
#include "engine/scenes.h"
#include "game/board/base.h"
#include "game/board/pawn.h"
#include "game/match_events.h"
#include "game/match_room.h"
#include "game/match_services.h"
#include "game/match_setup.h"
#include "game/match_statics.h"
#include "game/seats/player.h"
#include "tests/app/fake_player.h"
#include "tests/framework/log_spy.h"

namespace {

using LobbyType = MatchStatics::LobbyType;

// Stands in for the server's room. The theme choice needs no more than the state, so the calls
// that would send or reconnect do nothing.
struct ThemedRoom : MatchRoom {
  // Null as long as no state is set, which is how a test says that there is no room.
  const PelmoraColyseus::RoomState* State() const override { return state ? &*state : nullptr; }
  QString SessionId() const override { return {}; }
  void Send(const QString&) override {}
  void SendPlayerAction(int, const std::vector<int>&, int) override {}
  void OnDisconnected() override {}
  void OnReconnected(bool) override {}

  std::optional<PelmoraColyseus::RoomState> state;
};

std::shared_ptr<const Tier> TierOf(const char* theme_id) {
  // No tier at all is a case of its own, apart from a tier that names a theme.
  if (!theme_id) return nullptr;
  auto tier = std::make_shared<Tier>();
  tier->ThemeId = theme_id;
  return tier;
}

class ThemeSpawnerTest : public SignedInTest {
 protected:
  ~ThemeSpawnerTest() override { GameStatics::ResetValues(); }

  // A training match whose pawns stand ready.
  void Open(const char* theme_id) {
    // The order matters: the table needs its game and the spawner its table. The theme is there as
    // soon as the spawner is added, but the pawns are not, so the pawn is taken only once seat 0
    // is on turn.
    table = scene().Add<MatchTable>(
        scene().Add<GameManager>(MatchSetup{.offline = true, .theme = theme_id}));
    theme = scene().Add<ThemeSpawner>(table)->spawnedTheme();
    ASSERT_TRUE(RunUntil([] { return Player::At(0) && Player::At(0)->myTurn; }));
    pawn = table->game()->bases[2]->unSortedPawns[0];
  }
  Skeleton& SkeletonOf(const QString& prop) { return *theme->FindProp(prop)->skeleton(); }

  MatchTable* table = nullptr;
  BoardTheme* theme = nullptr;
  Pawn* pawn = nullptr;
};

TEST_F(ThemeSpawnerTest, TheRoomOrTheTierChoosesBeforeThePlayer) {
  const char *const own = "Battleground_Sky_6", *const normal = "";
  ItemSelection::Current().Equip(Stats::Type::Battleground, own);
  // The equipped battleground does not count until the player's inventory exists, so this check
  // has to come before the inventory is made.
  EXPECT_EQ(ThemeSpawner::ThemeFor({}), normal) << "before the inventory has loaded";
  player.inventory.emplace();

  // A friendly room's own theme beats the tier, and without one the player's choice is used, even
  // if there is a tier. In quick mode the tier wins and the room's theme is ignored. A competitive
  // room without a tier falls back to the player's choice and logs a complaint.
  const struct {
    std::optional<LobbyType> lobby;  // Nothing outside a room.
    const char *room, *tier, *expected;
    bool complains = false;
  } cases[] = {{{}, nullptr, nullptr, own},
               {{}, nullptr, "tier", "tier"},
               {{}, nullptr, "", normal},
               {LobbyType::Friendly, "room", "tier", "room"},
               {LobbyType::Friendly, nullptr, "tier", own},
               {LobbyType::Friendly, "", nullptr, normal},
               {LobbyType::QuickMode, "room", "tier", "tier"},
               {LobbyType::Competitive, "room", nullptr, own, true}};
  ThemedRoom room;
  MatchRoom::Install(&room);
  LogSpy log;
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    // Clears the state of the row before, so that a row without a lobby really runs outside a
    // room.
    room.state.reset();
    if (each.lobby) room.state.emplace().themeId = each.room;
    // What was set up last has no say.
    Scenes::Load(SceneId::Match, MatchSetup{.lobby = LobbyType::Friendly, .tier = TierOf("menu")});
    const MatchSetup setup{.lobby = each.lobby.value_or(LobbyType::None),
                           .tier = TierOf(each.tier)};
    EXPECT_EQ(ThemeSpawner::ThemeFor(setup), each.expected);
    // Compared both ways: the complaint must appear in the last row and stay away in the others.
    EXPECT_EQ(log.Take().join("").contains("In a Competitive room with no tier"), each.complains);
  }
  // The room is a local of this test and must not stay installed after it.
  MatchRoom::Install(nullptr);
}

TEST_F(ThemeSpawnerTest, EveryStartNamesItsThemeAndTheTableLaysIt) {
  // The game manager asks through this hook for a theme that its setup does not name. The hook
  // outlives the test, so it is cleared at the end.
  MatchServices::ThemeFor = ThemeSpawner::ThemeFor;
  player.inventory.emplace();
  ItemSelection::Current().Equip(Stats::Type::Battleground, "Battleground_Neon_8");
  const GameManager* game = scene().Add<GameManager>(MatchSetup::Training(false, true));
  EXPECT_EQ(game->setup().theme, "Battleground_Neon_8");
  EXPECT_EQ(ThemeSpawner::ChooseBattlegroundId(), "Battleground_Neon_8");

  EXPECT_EQ(WithTheme({.theme = "Battleground_Sky_6"}).theme, "Battleground_Sky_6")
      << "a theme that the setup names stays";
  EXPECT_EQ(WithTheme(SetupOfMatchScene()).theme, "Battleground_Neon_8")
      << "a scene loaded without a setup";
  MatchServices::ThemeFor = nullptr;
}

TEST_F(ThemeSpawnerTest, AnUnknownIdGivesTheDefaultWhoseBasesTurnWithTheSeats) {
  Open("Battleground_Missing_9");
  EXPECT_EQ(theme->ground(), "themes/normal/ground");
  EXPECT_FALSE(table->bare());

  // The drawn pieces must lie where the rules put the pawns.
  MatchEvents::LocalBaseSeated.Raise(2);
  for (int side = 0; side < 4; ++side) {
    const QString name = QString("base%1").arg(side);
    const std::vector<Sprite> pieces = SkeletonOf(name).Pose();
    const auto place = [&](int piece) {
      // Qt applies the left transform first, so a point goes from the piece to the prop and then
      // to the board. Rounding to whole points lets tiny differences pass.
      return (pieces.at(piece).transform * theme->FindProp(name)->ToBoard())
          .map(QPointF())
          .toPoint();
    };
    const Base& base = *table->game()->bases[side];
    EXPECT_EQ(pieces.at(0).picture, QString("table/base_%1").arg((side + 2) % 4));
    EXPECT_EQ(place(0), base.property("center").toPointF().toPoint());
    EXPECT_EQ(place(1), base.property("start").toPointF().toPoint());
    // Piece 5 is matched with index 3 of the lane, its fourth place.
    EXPECT_EQ(place(5), base.property("lane").toList().at(3).toPointF().toPoint());
  }
}

TEST_F(ThemeSpawnerTest, ATouchFindsItsPropThroughTheCamera) {
  Open(nullptr);
  TableLayout& layout = *table->game()->layout();
  // A wide viewport, a zoom and a shifted focus make canvas and board points differ, so a touch
  // used without converting it back would miss the cushion.
  layout.set_viewport({1020, 470});
  layout.set_zoom(1.8);
  layout.set_focus({-90, 40});
  Device::Touched.Raise(layout.ToCanvas(theme->FindProp("cushion_ruby")->home()));
  EXPECT_TRUE(SkeletonOf("cushion_ruby").IsPlaying(0));
  // The second cushion shows that the touch reached one prop and did not set off both.
  EXPECT_FALSE(SkeletonOf("cushion_plum").IsPlaying(0));
}

TEST_F(ThemeSpawnerTest, TheGlitchBoardAnswersThePawns) {
  Open("Battleground_Glitch_14");
  pawn->Activate();
  EXPECT_TRUE(SkeletonOf("new").IsPlaying(1));
  // Checked before the kill is raised, to show that activating a pawn does not play this one too.
  EXPECT_FALSE(SkeletonOf("kill").IsPlaying(1));
  MatchEvents::PawnKilled.Raise(pawn);
  EXPECT_TRUE(SkeletonOf("kill").IsPlaying(1));
}

TEST_F(ThemeSpawnerTest, TheNeonSpotlightVisitsAPawnThatCameHome) {
  Open("Battleground_Neon_8");
  const QPointF parked = theme->FindProp("mask")->home();
  MatchEvents::PawnCameHome.Raise(pawn);
  // By 0.6 s both props have reached the pawn; 3 s later the mask has to be back where it was
  // parked.
  RunFor(0.6);
  EXPECT_EQ(theme->FindProp("mask")->home(), pawn->position());
  EXPECT_EQ(theme->FindProp("home2")->home(), pawn->position());
  RunFor(3);
  EXPECT_EQ(theme->FindProp("mask")->home(), parked);
}

}  // namespace
