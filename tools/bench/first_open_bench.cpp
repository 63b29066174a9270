#include "app/game_statics.h"
#include "economy/rewards.h"
#include "engine/files.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "game/game_manager.h"
#include "game/looks/unlockables.h"
#include "game/match_setup.h"
#include "game/match_statics.h"
#include "game/rules/turns.h"
#include "game/seats/player.h"
#include "minigames/mini_game_entry_points.h"
#include "server/server.h"
#include "tools/bench/bench.h"
#include "tools/bench/frame_watch.h"
#include "tools/pilot/signed_in.h"

// The frames from a screen's first opening until it has settled: its views are made then, its
// pictures read and uploaded, in frames that the player sees.

namespace {

constexpr double kLongestFrameMs = 50;
constexpr double kSettleSeconds = 1;

class Openings {
 public:
  explicit Openings(Pilot& pilot) : pilot_(pilot), watch_(pilot.app().stage()) {}

  // The main thread's most work in one frame.
  void Measure(const QString& screen, const std::function<void()>& open) {
    watch_.Clear();
    open();
    pilot_.Advance(kSettleSeconds);
    const double length = std::ranges::max(watch_.lengths);
    const auto most = std::ranges::max_element(watch_.milliseconds) - watch_.milliseconds.begin();
    Bench::AtMost(
        QString::asprintf("first open, %s: main-thread work (%.0f ms drawing; longest %.0f ms)",
                          qPrintable(screen), watch_.in_scene_graph.at(most), length),
        watch_.milliseconds.at(most), kLongestFrameMs, "ms");
    if (length > longest_) {
      longest_ = length;
      longest_screen_ = screen;
    }
  }

  // The drawing is the software rasteriser's, which waits at the swap.
  void MeasureLongest() {
    Bench::AtMost("first opens: longest frame, with its drawing (" + longest_screen_ + ")",
                  longest_, kLongestFrameMs, "ms");
  }

 private:
  Pilot& pilot_;
  FrameWatch watch_;
  double longest_ = 0;
  QString longest_screen_;
};

void Taps(Pilot& pilot, const QStringList& names) {
  for (const QString& name : names) pilot.WaitAndTap(name);
}

void StartTraining() {
  GameStatics::ResetValues();
  LoadMatchScene(
      {.complex = true, .offline = true, .theme = Unlockables::Shipped().Battlegrounds.front().Id});
}

// In the order in which a new player meets them in the menu, so that each is the first of its kind.
BENCH_AFTER_A_WARM_UP(FirstOpen) {
  Pilot pilot({.data_folder = DataFolder::Path()});
  pilot.app().local_server()->Admin({"config", "EnableOnboardingV2", "false"});
  pilot.app().Launch();
  Openings openings(pilot);
  // The sign-in buttons settle first: the form is what a guest opens.
  pilot.Wait("GuestLogin");
  pilot.Advance(kSettleSeconds);
  openings.Measure("the name form", [&] {
    pilot.WaitAndTap("GuestLogin");
    pilot.Wait("NameInputField");
  });
  Taps(pilot, {"NameInputField"});
  pilot.Key(Qt::CTRL | Qt::Key_A);
  pilot.Type("Sami");
  openings.Measure("the name's question", [&] {
    pilot.WaitAndTap("NextButton");
    pilot.Wait("AcceptButton");
  });
  openings.Measure("home", [&] {
    pilot.WaitAndTap("AcceptButton");
    AwaitMenu(pilot);
    // The season's news would come over the side menu in a moment.
    PassBySeasonPopups();
  });
  openings.Measure("side menu", [&] {
    pilot.WaitAndTap("MenuButton");
    pilot.Wait("SettingsButton");
  });
  openings.Measure("settings", [&] {
    pilot.WaitAndTap("SettingsButton");
    pilot.Wait("Sfx");
  });
  pilot.Back();
  pilot.Advance(kSettleSeconds);
  if (pilot.Sees("SettingsButton")) pilot.Back();
  openings.Measure("a message", [&] {
    GenericPopUp::SimpleMessagePopUp()
        .SetTitle(Translation::Get("Room-Joining-Failed-Title"))
        .SetMessage(Translation::GetRaw("Room-Joining-Failed-Message"))
        .SetType(ButtonType::OneButton)
        .OnSubmit(Translation::Get("Close"))
        .Show();
    pilot.Wait("MessageText");
  });
  Taps(pilot, {"SingleButton"});
  openings.Measure("the reveal", [&] {
    GenericPopUp::ShowGenericReward("Rewards",
                                    ConsumeRewardItems(std::vector<RewardItem>{{"Coins", 100}}));
    pilot.Wait("continueButton");
  });
  Taps(pilot, {"continueButton"});
  pilot.Advance(kSettleSeconds);
  openings.Measure("the lobby", [&] {
    pilot.WaitAndTap("CompetitiveButton");
    pilot.Wait("Tier0");
  });
  openings.MeasureLongest();
}

// A new player's first mini-games from the events tab, against the seeded local server: the
// wheel's lobby with its art, then a lobby's store.
BENCH_AFTER_A_WARM_UP(FirstOpenMiniGame) {
  Pilot pilot({.data_folder = DataFolder::Path()});
  pilot.app().local_server()->Admin({"config", "EnableOnboardingV2", "false"});
  pilot.app().Launch();
  pilot.WaitAndTap("GuestLogin");
  Taps(pilot, {"NameInputField"});
  pilot.Key(Qt::CTRL | Qt::Key_A);
  pilot.Type("Sami");
  Taps(pilot, {"NextButton", "AcceptButton"});
  AwaitMenu(pilot);
  PassBySeasonPopups();
  PassByDailyBox();
  // The mini-games come 3 s in.
  pilot.Advance(4);
  // Drawn while it settles: the pilot alone would leave the events tab's first drawing to the
  // wheel's first frame.
  Openings openings(pilot);
  pilot.WaitAndTap("EventsButton");
  pilot.Wait("MiniGame_spin-wheel");
  pilot.Advance(kSettleSeconds);
  openings.Measure("the spin wheel", [&] {
    pilot.WaitAndTap("MiniGame_spin-wheel");
    pilot.Wait("FreePlayButton");
  });
  openings.Measure("a mini-game's store", [&] {
    pilot.WaitAndTap("StoreButton");
    pilot.Wait("storeScroll");
  });
  openings.MeasureLongest();
}

// As the match bench starts it: a training match, without the way through the menu.
BENCH_AFTER_A_WARM_UP(FirstOpenMatch) {
  Pilot pilot({.data_folder = DataFolder::Path()});
  Openings openings(pilot);
  openings.Measure("the match", [&] {
    StartTraining();
    pilot.Until([] { return Player::At(0) && Player::At(0)->myTurn; }, "the first turn", 120);
  });
  openings.Measure("the end screen", [&] {
    GameManager::Instance()->ForceGameOver(rules::TeamOf(MatchStatics::PlayerIndex()));
    pilot.Wait("ContinueButton", 30);
  });
  openings.MeasureLongest();
}

}  // namespace
