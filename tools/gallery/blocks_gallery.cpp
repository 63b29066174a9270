#include "account/player/pelmora_player.h"
#include "framework/panels/level_parents.h"
#include "server/server.h"
#include "social/blocks/block_list.h"
#include "tools/gallery/gallery.h"
#include "tools/pilot/signed_in.h"

namespace {

// A guest whose stored block list is `blocked`, with the list open from the settings page.
BlockList* OpenBlocks(Pilot& pilot, const std::string& blocked) {
  server::Server& local = *pilot.app().local_server();
  local.Admin({"config", "EnableOnboardingV2", "false"});
  pilot.app().Launch();
  SignInAsGuest(pilot, "Sami");
  if (!blocked.empty()) {
    local.Admin({"set",
                 (PelmoraPlayer::LocalPlayerDataPath() + "ProfileData/BlockList").toStdString(),
                 blocked});
  }
  pilot.WaitAndTap("MenuButton");
  pilot.WaitAndTap("SettingsButton");
  pilot.WaitAndTap("BlockListButton");
  auto* popup = LevelThreeParent::Get<BlockList>();
  pilot.Until([popup] { return !popup->loading(); }, "the block list");
  pilot.Advance(1);
  return popup;
}

// Seeded players, one of them under a name of sixty letters in each script.
std::string Several() {
  const QString english = QString("Abdulrahman Alexander ").repeated(3).left(60);
  const QString arabic = QString("عبد الرحمن بن سليمان ").repeated(3).left(60);
  return QString(R"({"pelmora-seed-01": "Layla", "pelmora-seed-02": "Omar Haddad",
      "pelmora-seed-03": "سارة", "pelmora-seed-04": "%1", "pelmora-seed-05": "%2"})")
      .arg(english, arabic)
      .toStdString();
}

}  // namespace

GALLERY(BlocksList) { OpenBlocks(pilot, Several()); }

GALLERY(BlocksEmpty) { OpenBlocks(pilot, ""); }

// The read fails while nothing was loaded before: the list says so and offers to try again.
GALLERY(BlocksFailed) {
  BlockList* popup = OpenBlocks(pilot, "");
  popup->set_failed(true);
  pilot.Advance(0.5);
}

// A read that fails after one that worked keeps the rows and says that they may be old.
GALLERY(BlocksFailedKept) {
  BlockList* popup = OpenBlocks(pilot, Several());
  popup->set_failed(true);
  pilot.Advance(0.5);
}
