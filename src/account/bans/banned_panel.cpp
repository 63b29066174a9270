/*
 * Checks the connection, then the bans of the signed-in user, and either loads the match or shows
 * a countdown. CheckForBans hands the status to Apply, which picks the scene or one of the two
 * routines.
 */
#include "account/bans/banned_panel.h"

#include "account/bans/banning_manager.h"
#include "backend/connectivity_test.h"
#include "backend/firebase_manager.h"
#include "engine/device.h"
#include "engine/scenes.h"
#include "framework/popups/note_message.h"
#include "framework/widgets/layout/change_screen_orientation.h"
#include "kits/cloud/auth_kit.h"

namespace {
constexpr int kSecondsBeforeQuitting = 3;
}

void BannedPanel::CheckForBans() {
  ConnectivityTest::CheckInternetConnection(Bind([this](bool reachable) {
    if (!reachable) {
      NoteMessage::ShowMessage("Check your internet connectivity", "تحقق من إتصالك بشبكة الإنترنت",
                               Bind([] { Scenes::Load(Scenes::Current()); }));
    } else if (const auto user = FirebaseManager::CurrentUser()) {
      BanningManager::CheckPlayerBansStatus(
          user->uid, Bind([this](const CheckPlayerBanStatus& status) { Apply(status); }), {});
    }
  }));
}

void BannedPanel::Apply(const CheckPlayerBanStatus& status) {
  if (!status.IsPermanent && !status.IsAnyActive) {
    ChangeScreenOrientation::LockOnPortrait(false);
    return Scenes::Load(SceneId::Match);
  }
  // Apply can be called again, and a countdown left running would write to the same text as the
  // new one.
  StopRoutines();
  set_permanent(status.IsPermanent);
  set_shown(true);
  Start(status.IsPermanent ? CountDownToQuit() : CountDownTo(status.EndDate.value));
}

Routine BannedPanel::CountDownToQuit() {
  // Shows 3, 2 and 1 for a second each, then quits.
  for (int left = kSecondsBeforeQuitting; left > 0; --left) {
    set_countdown(QString::number(left));
    co_await RealSeconds(1);
  }
  Device::Get().Quit();
}

Routine BannedPanel::CountDownTo(qint64 endMs) {
  // Has no end of its own: past the end of the ban the text stays at zero until the routine is
  // stopped.
  while (true) {
    set_countdown(BanCountdownText(JDateTime(endMs)));
    co_await RealSeconds(1);
  }
}
