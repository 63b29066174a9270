#include "account/bans/ban_records.h"
#include "account/bans/banned_panel.h"
#include "account/bans/bans_pop_ups.h"
#include "account/launch/forced_update.h"
#include "app/scene_pieces/splash_screen.h"
#include "economy/status_icon.h"
#include "engine/files.h"
#include "framework/popups/files_set_aside.h"
#include "server/server.h"
#include "tools/gallery/gallery.h"

namespace {

CheckPlayerBanStatus SampleBan(bool permanent) {
  return {.IsAnyActive = true,
          .EndDate = JDateTime::NowTimestamp().ToLocal().addDays(12).addSecs(7385),
          .IsPermanent = permanent,
          .ArReason = "مغادرة المباريات قبل نهايتها أكثر من مرة.",
          .EnReason = "Leaving matches again and again before they were over."};
}

// The panels stop the player on the sign-in screen, which they cover.
BansPopUps& Panels(Pilot& pilot) {
  pilot.app().Launch();
  pilot.Wait("GuestLogin");
  return *World::Scene()->Add<BansPopUps>();
}

}  // namespace

GALLERY(LaunchOffline) { Panels(pilot).ShowOfflinePanel(); }
GALLERY(LaunchTimedBan) {
  Panels(pilot).ShowTempPanel(SampleBan(false).EndDate, SampleBan(false).Reason());
}
GALLERY(LaunchTimedBanLandscape) {
  pilot.app().stage().resize(pilot.app().stage().size().transposed());
  Panels(pilot).ShowTempPanel(SampleBan(false).EndDate, SampleBan(false).Reason());
}
GALLERY(LaunchPermanentBan) { Panels(pilot).ShowPermPanel(SampleBan(true).Reason()); }
// As a launch meets it, once the game's settings say that this version is too old.
GALLERY(LaunchForcedUpdate) {
  pilot.app().local_server()->Admin({"set", "GameData/RemoteConfig/Android",
                                     R"({"ForceUpdate": true, "CurrentVersion": "99.0"})"});
  pilot.app().Launch();
  pilot.Wait("SingleButton");
  pilot.Advance(1);
}
// A kept sign-in that could not be read: the player starts signed out, and is told why.
GALLERY(LaunchDamagedSignIn) {
  pilot.app().Launch();
  pilot.Wait("GuestLogin");
  ReplaceFile(DataFolder::Path("sign_in.json"), "{\"user\": ");
  SetDamagedFileAside(DataFolder::Path("sign_in.json"));
  TellOfFilesSetAside(AppOwner());
}
GALLERY(LaunchBannedPanel) { World::Scene()->Add<BannedPanel>()->Apply(SampleBan(true)); }
// The frame rate is for a developer to add to a scene, and no player sees it.
GALLERY(LaunchSplashScreen) { World::Scene()->Add<SplashScreen>(); }
GALLERY(StatusIcon) { World::Scene()->Add<StatusIcon>(Layer::Popup); }
