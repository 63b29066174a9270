#include "engine/files.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/generic_pop_up_ui.h"
#include "server/server.h"
#include "tools/bench/bench.h"
#include "tools/bench/frame_watch.h"
#include "tools/pilot/signed_in.h"

namespace {

// Answers the messages that the menu may show and closes any popup it offers, such as a bundle
// on sale, with Back.
void DismissPopups(Pilot& pilot) {
  constexpr int kMostPopups = 20;
  for (int popup = 0; popup < kMostPopups; ++popup) {
    if (GenericPopUpUi::Instance()->shown()) {
      for (const char* button : {"RejectButton", "SingleButton", "AcceptButton"}) {
        if (pilot.WhyNotTappable(button).isEmpty()) {
          pilot.Tap(button);
          break;
        }
      }
    } else if (LevelThreeParent::IsAnyShowing()) {
      pilot.Back();
    } else {
      return;
    }
    pilot.Advance(1);
  }
  throw PilotError("the menu kept showing popups");
}

// The settings close to the side menu or to the home screen.
void BackToHome(Pilot& pilot) {
  pilot.Back();
  pilot.Advance(0.5);
  if (pilot.Sees("SettingsButton")) pilot.Back();
}

// A player who looks around the menu: the tabs, which may answer with a message, the side menu and
// the settings, again and again.
BENCH(MenuFrame) {
  constexpr int kRounds = 6;
  Pilot pilot({.data_folder = DataFolder::Path()});
  pilot.app().local_server()->Admin({"config", "EnableOnboardingV2", "false"});
  pilot.app().Launch();
  SignInAsGuest(pilot, "Sami");
  // The menu's start-up has questions for a guest.
  pilot.Advance(5);
  DismissPopups(pilot);

  const FrameWatch watch(pilot.app().stage());
  for (int round = 0; round < kRounds; ++round) {
    for (const char* tab : {"GuildsTab", "StoreTab", "HomeTab"}) {
      pilot.WaitAndTap(tab);
      pilot.Advance(0.5);
      DismissPopups(pilot);
    }
    pilot.WaitAndTap("MenuButton");
    pilot.WaitAndTap("SettingsButton");
    pilot.Advance(0.5);
    BackToHome(pilot);
    pilot.Advance(0.5);
  }
  Bench::AtMost(QString::asprintf("menu frame, 99th percentile (median %.2f ms)",
                                  Bench::Percentile(watch.milliseconds, 0.5)),
                Bench::Percentile(watch.milliseconds, 0.99), 4, "ms");
}

}  // namespace
