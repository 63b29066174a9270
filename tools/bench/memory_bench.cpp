#include <malloc.h>
#include <unistd.h>

#include <QQuickWindow>

#include "engine/engine.h"
#include "engine/files.h"
#include "engine/view/stage.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/generic_pop_up_ui.h"
#include "game/seats/player.h"
#include "match_ui/screen/in_game_ui_manager.h"
#include "menu/home/training_match.h"
#include "menu/nav/nav_bar.h"
#include "server/server.h"
#include "social/guilds/guild_mini_profile.h"
#include "tools/bench/bench.h"
#include "tools/bench/draw_every_frame.h"
#include "tools/bench/watched_program.h"
#include "tools/pilot/signed_in.h"
#include "tools/pilot/table_commands.h"

namespace {

constexpr double kPlaySeconds = 10;

// What the heap holds in use, apart from the pages that it keeps free.
double HeapMegabytes() {
#ifdef __GLIBC__
  return double(mallinfo2().uordblks + mallinfo2().hblkhd) / (1024 * 1024);
#else
  return 0;
#endif
}

// A line of the process's status, such as "VmRSS", in megabytes.
double StatusMegabytes(const QString& line) {
  const QString status = ReadFile("/proc/self/status").value_or("");
  return QRegularExpression(line + R"(:\s*(\d+))").match(status).captured(1).toDouble() / 1024;
}

double MegabytesNow() { return StatusMegabytes("VmRSS"); }

// With PELMORA_MEMORY_MAPS set to a path's start, the process's mappings there, as `name`.
void WriteMaps(const QString& name) {
  const QString start = qEnvironmentVariable("PELMORA_MEMORY_MAPS");
  if (!start.isEmpty()) ReplaceFile(start + name, ReadFile("/proc/self/smaps").value_or(""));
}

// With the local server in the process, as a player has it.
BENCH(MenuMemory) {
  WatchedProgram bare(WatchedProgram::BareWindow());
  bare.MillisecondsToFirstFrame();

  Pilot pilot({.data_folder = DataFolder::Path()});
  const DrawEveryFrame drawn(pilot.app().stage());
  pilot.app().Launch();
  SignInAsGuest(pilot, "Sami");
  pilot.Advance(5);
  const double game_mb = PeakMegabytesOf("self"), bare_mb = bare.PeakMegabytes();
  Bench::AtMost(QString::asprintf("menu memory, by the sign-in (%.0f MB; a bare window %.0f MB)",
                                  game_mb, bare_mb),
                game_mb / bare_mb, 1.75, "times");
}

// From the main menu to a training match, as the menu starts one, some play, and back by the
// match's own way out.
void Trip(Pilot& pilot) {
  TrainingMatch::Start(/*complexMode=*/false);
  pilot.Until([] { return Player::At(0) && Player::At(0)->myTurn; }, "the first turn", 120);
  SetAutoplay(pilot, true);
  pilot.Advance(kPlaySeconds);
  SetAutoplay(pilot, false);
  InGameUIManager::Instance()->LeaveGame();
  AwaitMenu(pilot);
  pilot.Advance(2);
}

BENCH(MemoryOverTrips) {
  constexpr int kFirst = 2, kLast = 20;
  Pilot pilot({.data_folder = DataFolder::Path()});
  const DrawEveryFrame drawn(pilot.app().stage());
  pilot.app().Launch();
  SignInAsGuest(pilot, "Sami");
  for (int trip = 0; trip < kFirst; ++trip) Trip(pilot);
  const double first_mb = MegabytesNow();
  for (int trip = kFirst; trip < kLast; ++trip) Trip(pilot);
  const double last_mb = MegabytesNow();
  Bench::AtMost(QString::asprintf("memory in the menu after %d matches (%.0f MB; after %d %.0f MB)",
                                  kLast, last_mb, kFirst, first_mb),
                (last_mb / first_mb - 1) * 100, 5, "%");
}

// Back to the home screen from wherever a feature left the player: its messages answered, its
// popups, sections and the side menu closed, the home tab chosen.
void ReturnHome(Pilot& pilot) {
  constexpr int kMostSteps = 20;
  for (int step = 0; step < kMostSteps; ++step) {
    if (GenericPopUpUi::Instance()->shown()) {
      const QStringList buttons = {"RejectButton", "SingleButton", "AcceptButton"};
      const auto button = std::ranges::find_if(
          buttons, [&](const QString& name) { return pilot.WhyNotTappable(name).isEmpty(); });
      if (button == buttons.end()) throw PilotError("a message with no button to answer it");
      pilot.Tap(*button);
    } else if (BackManager::HandlerCount() > 0 || LevelThreeParent::IsAnyShowing() ||
               LevelTwoParent::IsAnyShowing()) {
      pilot.Back();
    } else if (NavBar::Instance()->CurrentIndex() != NavBar::Home) {
      pilot.WaitAndTap("HomeTab");
    } else {
      return;
    }
    pilot.Advance(1);
  }
  throw PilotError("the menu did not come back home");
}

// Every feature that the menu opens, by the taps that open it, in the order of the home screen,
// the tabs and the side menu. What is loaded from the server has its seconds to come.
struct Feature {
  const char* name;
  std::function<void(Pilot&)> open;
};

std::function<void(Pilot&)> Taps(QStringList names) {
  return [names](Pilot& pilot) {
    for (const QString& name : names) pilot.WaitAndTap(name);
  };
}

const std::vector<Feature>& Features() {
  static const std::vector<Feature> features = {
      {"the friendly lobby", Taps({"FriendlyButton"})},
      {"the competitive lobby", Taps({"CompetitiveButton"})},
      {"the quick lobby", Taps({"QuickModeButton"})},
      {"the daily gifts", Taps({"DailyRewardButton"})},
      {"the events", Taps({"EventsButton"})},
      {"the challenges", Taps({"BattlePassButton"})},
      {"the offers", Taps({"OffersButton"})},
      {"the season pass", Taps({"SeasonPassButton"})},
      {"the profile", Taps({"ProfileButton"})},
      {"the public chat", Taps({"ChatButton"})},
      {"a guild",
       [](Pilot& pilot) {
         pilot.WaitAndTap("GuildsTab");
         pilot.WaitAndTap("WelcomeToGuild/CloseButton");
         LevelThreeParent::Get<GuildMiniProfile>()->Show(QString("989LVG84"));
         pilot.WaitAndTap("joinButton");
         pilot.Wait("myGuildHolder");
       }},
      {"the leaderboards", Taps({"LeaderboardTab"})},
      {"the exchange", Taps({"ExchangeTab"})},
      {"the store", Taps({"StoreTab"})},
      {"the rules", Taps({"MenuButton", "RulesButton"})},
      {"the news", Taps({"MenuButton", "NewsButton"})},
      {"the settings", Taps({"MenuButton", "SettingsButton"})},
      {"the redeeming", Taps({"MenuButton", "ShowRedeemPanelButton"})},
      {"the mail", Taps({"MenuButton", "MailButton"})},
      {"the notices", Taps({"MenuButton", "NoticesButton"})},
      {"the contact form", Taps({"MenuButton", "ContactUsButton"})},
      {"the about page", Taps({"MenuButton", "AboutButton"})},
      {"the linked accounts", Taps({"MenuButton", "LinkedAccountsButton"})},
  };
  return features;
}

// The menu that a player comes home to once they have looked at everything in it. With
// PELMORA_MEMORY_NOTES set, what each feature left behind in the menu.
BENCH(MenuMemoryAfterEveryFeature) {
  constexpr double kLookSeconds = 3;
  WatchedProgram bare(WatchedProgram::BareWindow());
  bare.MillisecondsToFirstFrame();

  Pilot pilot({.data_folder = DataFolder::Path()});
  pilot.app().local_server()->Admin({"config", "EnableOnboardingV2", "false"});
  const DrawEveryFrame drawn(pilot.app().stage());
  pilot.app().Launch();
  SignInAsGuest(pilot, "Sami");
  pilot.Advance(5);
  ReturnHome(pilot);
  const bool notes = qEnvironmentVariableIsSet("PELMORA_MEMORY_NOTES");
  double before = MegabytesNow();
  if (notes) std::fprintf(stderr, "home %.1f MB, heap %.1f MB\n", before, HeapMegabytes());
  WriteMaps("home");
  // For a heap profiler, which counts what is left at the exit: PELMORA_MEMORY_EXIT_AFTER=N ends
  // the process at home once N features have been seen, and once all have been, where the row is
  // measured.
  bool exits = false;
  const int exit_after = qEnvironmentVariableIntValue("PELMORA_MEMORY_EXIT_AFTER", &exits);
  int seen = 0;
  for (const Feature& feature : Features()) {
    if (exits && seen++ == exit_after) _exit(0);
    feature.open(pilot);
    pilot.Advance(kLookSeconds);
    const double open = MegabytesNow();
    ReturnHome(pilot);
    // Noted, each feature's share is what stays once the tab pages have let their views go.
    pilot.Advance(notes ? Stage::kKeptViewSeconds + 1 : kLookSeconds);
    const double after = MegabytesNow();
    if (notes) {
      std::fprintf(
          stderr,
          "%-22s open %+6.1f MB, home after it %+6.1f MB (%.1f MB, heap %.1f MB, files %.1f MB)\n",
          feature.name, open - before, after - before, after, HeapMegabytes(),
          StatusMegabytes("RssFile"));
    }
    WriteMaps(QString::number(&feature - Features().data()));
    before = after;
  }
  if (notes) std::fprintf(stderr, "home at once %.1f MB\n", MegabytesNow());
  // Tab pages left off keep their views a while, for a player who comes back at once.
  pilot.Advance(Stage::kKeptViewSeconds + 1);
  if (exits) _exit(0);
  WriteMaps("after");
  const double game_mb = MegabytesNow(), bare_mb = bare.PeakMegabytes();
  if (notes)
    std::fprintf(stderr, "home %.0f s later %.1f MB, heap %.1f MB\n", Stage::kKeptViewSeconds + 1,
                 game_mb, HeapMegabytes());
  Bench::AtMost(
      QString::asprintf("menu memory after every feature (%.0f MB; a bare window %.0f MB)", game_mb,
                        bare_mb),
      game_mb / bare_mb, 1.75, "times");
}

}  // namespace
