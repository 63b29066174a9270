/*
 * Tests the tools that the journeys rely on: the pilot's text commands, its waits and the
 * program's command line. The pilot steps its own clock, so a script can be checked for exact
 * answers, while news from another thread still comes in real time.
 */
#include <QQmlComponent>
#include <QWindow>
#include <thread>

#include "engine/main_queue.h"
#include "tests/journeys/journey.h"
#include "tools/pilot/commands.h"

namespace {

TEST(Pilot, TapsOnlyWhatAFingerCouldAndRunsViewsOnItsOwnClock) {
  Pilot pilot(TestOptions());
  Stage& stage = pilot.app().stage();
  QQmlComponent component(&stage.qml(), QUrl::fromLocalFile(JOURNEYS_FOLDER "/PilotSheet.qml"));
  // The pointer owns the sheet, since setParentItem only places it on the canvas. Declared after
  // the pilot, it is destroyed before the stage goes.
  const std::unique_ptr<QQuickItem> sheet(qobject_cast<QQuickItem*>(component.create()));
  sheet->setParentItem(stage.canvas());
  sheet->setZ(1e9);

  // The lines depend on their order: typing fails until Field has been tapped, and Late appears
  // only after the first wait has used up its 19 seconds.
  const std::pair<QString, QString> script[] = {
      {"advance 0.1", "ok"},
      {"tap Free", "ok"},
      {"tap Off", "error Off is disabled"},
      {"tap Late", "error Late is not visible"},
      {"tap Outer/Under", "error Outer/Under is covered by Outer/Cover"},
      {"type x", "error no text field has the focus"},
      {"tap Field", "ok"},
      {"type مرحبا 1", "ok"},
      {"wait Late 19", "error timed out waiting for Late"},
      {"wait Late 2", "ok"},
      {"press Late", "ok"},
      {"advance soon", "error soon is not a number"},
      {"fly", "error unknown command 'fly'"},
  };
  for (const auto& [line, answer] : script) EXPECT_EQ(PilotCommand::Run(pilot, line), answer);
  // The refused taps on Off, Late and Outer/Under must not have reached the sheet.
  EXPECT_EQ(sheet->property("taps"), 2);
  EXPECT_EQ(pilot.Text("Field"), "مرحبا 1");

  // Another pilot on the same display shows its window, which takes the display's focus.
  QWindow other;
  other.show();
  other.requestActivate();
  pilot.Advance(0.1);
  // Typing must still reach Field, although another window has asked for the focus.
  EXPECT_EQ(PilotCommand::Run(pilot, "type !"), "ok");
  EXPECT_EQ(pilot.Text("Field"), "مرحبا 1!");
}

// What the server sends by itself comes in the wall's time, which a stepped clock far outruns.
TEST(Pilot, AWaitOutlastsNewsThatComesLateOnTheWallsClock) {
  Pilot pilot(TestOptions());
  bool heard = false;
  QObject owner;
  std::thread server([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    // The flag is set by a task posted to the main queue, not by the thread itself.
    MainQueue::Post(&owner, [&] { heard = true; });
  });
  const double from = Clock::RealTime();
  // One second of stepped time can pass in far less than the 400 real milliseconds, so the wait
  // must also give the wall's clock a chance.
  EXPECT_NO_THROW(pilot.Until([&] { return heard; }, "the news", 1));
  // Joined before heard and owner go out of scope; a thread still joinable when destroyed would
  // end the program.
  server.join();
  EXPECT_LE(Clock::RealTime() - from, 1 + Clock::kFrame) << "no more of the game's time";
}

TEST(Options, ABadOneGivesOneLineAndAFailure) {
  const QList<QStringList> bad = {
      {"--fly"}, {"--size", "9x9"}, {"--server", "nowhere"}, {"--data", "/proc/pelmora"}};
  for (const QStringList& arguments : bad) {
    QProcess game;
    game.start(QCoreApplication::applicationDirPath() + "/pelmora", arguments);
    ASSERT_TRUE(game.waitForFinished());
    EXPECT_EQ(game.exitCode(), 2);
    // The pattern must match the whole output: one line with the program's name, and nothing after
    // its line break.
    EXPECT_THAT(game.readAllStandardError().toStdString(),
                testing::MatchesRegex("pelmora: [^\n]+\n"));
  }
}

}  // namespace
