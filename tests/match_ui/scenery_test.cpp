/*
 * Plays board themes with no match around them: a test spawns a theme from its template, presses
 * props at their place on the board and moves the engine's clock by set amounts. It then reads
 * positions, animations and emitters off the props, and audible scenery sounds from a list that a
 * sound listener fills. The waits within a test add up, so changing one shifts the later checks
 * against the theme's timing.
 */
#include "app/audio_manager.h"
#include "engine/device.h"
#include "engine/files.h"
#include "engine/stored_settings.h"
#include "game/looks/unlockables.h"
#include "match_ui/themes/match_scripts.h"
#include "tests/framework/log_spy.h"
#include "tests/support/engine_test.h"

namespace {

using testing::ElementsAre;

class SceneryTest : public EngineTest {
 protected:
  SceneryTest() {
    scene().Add<AudioManager>();
    Sound::SetListener([this](const QString& name, float volume) {
      // A sound played at volume 0 is left out, so a muted sound counts as unheard.
      if (name.startsWith("scenery") && volume > 0) heard << name;
    });
  }
  // The listener writes to this fixture's list, so it has to go before the fixture does.
  ~SceneryTest() override { Sound::SetListener({}); }

  void Spawn(const QString& name) {
    if (theme) theme->Destroy();
    theme = scene().Add<BoardTheme>(BoardTheme::ReadTemplate(name).value());
    // The fixed seed repeats the same random choices on each run.
    theme->dice = Random(3);
    Engine::Step();
  }
  Prop& prop(const QString& name) { return *theme->FindProp(name); }
  // The theme is given a point and not the prop, so it has to find the prop there by itself.
  void Tap(const QString& name) { theme->Press(prop(name).ToBoard().map(QPointF())); }
  bool Emits(const QString& name) { return prop(name).emitter()->IsEmitting(); }

  BoardTheme* theme = nullptr;
  QStringList heard;
};

// A misspelt prop, script, rig, animation or sound warns as soon as it is reached.
TEST_F(SceneryTest, EveryThemeRunsAndAnswersEachTapWithoutAWarning) {
  LogSpy log;
  for (const BattlegroundStats& battleground : Unlockables::Shipped().Battlegrounds) {
    SCOPED_TRACE(battleground.Id.toStdString());
    Spawn(battleground.boardTemplate);
    EXPECT_TRUE(Content::HasPicture(theme->ground()));
    for (Prop* each : theme->findChildren<Prop*>()) {
      EXPECT_TRUE(each->picture().isEmpty() || Content::HasPicture(each->picture()));
      // A prop without an area is not tapped. The others get a second tap because an answer can
      // depend on the one before, as the skull's does.
      for (int tap = 0; each->Area() && tap < 2; ++tap) {
        Tap(each->objectName());
        Engine::Advance(1.5);
      }
    }
    theme->TurnChanged.Raise();
    Engine::Advance(12);
    // Taken once per theme, so that a warning is reported under the battleground that caused it.
    EXPECT_THAT(log.Take(), ElementsAre());
  }
}

TEST_F(SceneryTest, TheCoffeeRisesAtATapAndSinksThreeSecondsAfterAnyTap) {
  Spawn("normal");
  const QTransform rest = prop("cup").ToBoard();
  theme->Press({0, 0});
  Engine::Advance(0.5);
  Tap("cup");
  Engine::Advance(0.1);
  EXPECT_NE(prop("cup").ToBoard(), rest);
  Tap("cup");
  Engine::Advance(2.2);
  // This is 2.8 s after the first press (0.5 + 0.1 + 2.2), before the three seconds of even that
  // press are over. The next reading, at 5.2 s, comes after those of the last tap, made at 0.6 s.
  const double risen = prop("coffee").y();
  EXPECT_GT(risen, 0.02);
  EXPECT_EQ(prop("cup").ToBoard(), rest);
  Engine::Advance(2.4);
  EXPECT_NEAR(prop("coffee").y(), (risen - 0.08) / 2, 1e-6);
  EXPECT_FALSE(Tween::IsTweening(&prop("coffee")));
}

TEST_F(SceneryTest, TheVentSplashesThenSmokesAndIgnoresPressesMeanwhile) {
  Spawn("fire");
  const struct {
    double after;
    bool splash, smoke;
  } moments[] = {{0.4, false, false}, {0.2, true, false}, {4.6, false, true}, {2.2, false, true}};
  // The waits add up to checks at 0.4, 0.6, 5.2 and 7.4 s, with a tap before each wait. Only the
  // first of these four taps may start an eruption; the tap at 7.8 s starts the second, which
  // makes two rumbles for five taps.
  for (const auto& [after, splash, smoke] : moments) {
    Tap("vent");
    Engine::Advance(after);
    EXPECT_EQ(Emits("splash"), splash);
    EXPECT_EQ(Emits("smoke"), smoke);
  }
  Engine::Advance(0.4);
  EXPECT_EQ(prop("lava").scaleX(), 0.33);
  Tap("vent");
  EXPECT_THAT(heard, ElementsAre("scenery/rumble", "scenery/rumble"));
}

TEST_F(SceneryTest, TheEggsLeanForFourSecondsAndSettle) {
  Spawn("fire");
  Tap("egg3");
  Engine::Advance(3.9);
  EXPECT_EQ(prop("egg3").x(), 6.65);
  // The tap was on egg3, yet egg1 has to lean as well.
  EXPECT_GT(prop("egg1").angles().z(), 10);
  Engine::Advance(2);
  EXPECT_NEAR(prop("egg1").angles().z(), 0, 0.1);
}

TEST_F(SceneryTest, TheTentacleWigglesLongOnlyOnce) {
  Spawn("pirate");
  for (const double seconds : {4, 2}) {
    Tap("tentacle");
    // Looks half a second before the expected end and 0.3 s after it: at 3.5 and 4.3 s for the
    // first tap, at 1.5 and 2.3 s for the second.
    Engine::Advance(seconds - 0.5);
    EXPECT_NE(prop("tentacle").x(), 0);
    Engine::Advance(0.8);
    EXPECT_EQ(prop("tentacle").x(), 0);
  }
}

TEST_F(SceneryTest, TheSkullGoesOffFirstAndTheLizardComesBack) {
  Spawn("desert");
  for (const char* expected : {"Off", "NextAnimation", "Off"}) {
    Tap("skull");
    EXPECT_EQ(prop("skull").skeleton()->Current(0), expected);
  }
  Tap("lizard");
  Engine::Advance(3);
  Tap("lizard");
  EXPECT_EQ(prop("lizard").alpha(), 0);
  EXPECT_EQ(prop("lizard").skeleton()->Current(0), "Return");
  Engine::Advance(5);
  EXPECT_EQ(prop("lizard").alpha(), 1);
}

TEST_F(SceneryTest, TheEyeFollowsTheTurnAndItsSoundObeysTheSwitch) {
  Spawn("blood");
  theme->seatOnTurn = 3;
  theme->TurnChanged.Raise();
  StoredSettings::SetInt("Sfx-Enabled", 0);
  theme->TurnChanged.Raise();
  // Two turn changes but one heartbeat, since the second came with the effects switched off.
  EXPECT_THAT(heard, ElementsAre("scenery/heartbeat"));
  EXPECT_FALSE(RunUntil([this] { return Emits("mist3"); }, 60));
  EXPECT_NEAR(prop("eye").x(), -2, 0.01);
}

TEST_F(SceneryTest, TheRidesKeepTheirTimetable) {
  Spawn("themepark");
  Engine::Advance(59.9);
  EXPECT_THAT(heard, ElementsAre());
  // The clock now stands at 109.9 s, and all three sounds fell after the silent first 59.9 s.
  Engine::Advance(50);
  EXPECT_THAT(heard, ElementsAre("scenery/whistle", "scenery/whoosh", "scenery/whistle"));
  Spawn("normal");
  EXPECT_FALSE(ThemeParkBoard::Instance);
}

TEST_F(SceneryTest, TurningTheScreenMovesThePropsButKeepsWhatTheyStartedWith) {
  Spawn("galaxy");
  const QPointF upright = prop("saturn").home();
  Device::Get().Resize({1020, 470});
  theme->Arrange(2);
  EXPECT_NE(prop("saturn").home(), upright);
  // The running theme keeps its speed on the turned screen; only a theme spawned on that screen
  // starts with the other one.
  EXPECT_EQ(prop("stardust").emitter()->simulationSpeed, 0.06);
  Spawn("galaxy");
  EXPECT_EQ(prop("stardust").emitter()->simulationSpeed, 0.19);
  Device::Get().Resize({470, 1020});
}

}  // namespace
