/*
 * Registers pictures of the side menu, its rules panel and its notifications. A scene either signs
 * a guest in and taps its way to a page by control names, or adds a RulesPanel straight to the
 * scene without signing in. The board pages come from a loop in a static initialiser, the rest
 * from the GALLERY macro.
 */
#include "account/player/pelmora_player.h"
#include "account/player/player_store.h"
#include "engine/world.h"
#include "framework/text/language.h"
#include "menu/rules/rules_panel.h"
#include "menu/side/notification_manager.h"
#include "menu/side/sidebar_menu.h"
#include "server/server.h"
#include "tools/gallery/gallery.h"
#include "tools/pilot/signed_in.h"

namespace {

void Play(Pilot& pilot, const QStringList& taps) {
  // Switched off before the launch, so that the app never starts with onboarding on and the taps
  // begin from the plain menu.
  pilot.app().local_server()->Admin({"config", "EnableOnboardingV2", "false"});
  pilot.app().Launch();
  SignInAsGuest(pilot, "Sami");
  for (const QString& name : taps) pilot.WaitAndTap(name);
}

void Notify() {
  using enum Notification::NotificationType;
  auto* centre = NotificationManager::Instance();
  centre->AddNotification(Language::Pick("Huda likes your profile", "أُعجبت هدى بملفك"), Like);
  centre->AddNotification(Language::Pick("Omar invites you to play", "يدعوك عمر للعب"),
                          FriendlyInvite);
}

// The tab is chosen before the panel shows. The panel is returned so that a caller can go on to a
// page or a card within that tab.
RulesPanel* ShowRules(RulesPanel::Tab tab) {
  auto* rules = World::Scene()->Add<RulesPanel>();
  rules->set_tab(tab);
  rules->Show();
  return rules;
}

const bool kBoardPages = [] {
  for (int page = 0; page < 8; ++page) {
    // Gives SideRulesBoard0 to SideRulesBoard7. The page is captured by value, since the scene
    // runs long after the loop variable is gone.
    Gallery::Add("SideRulesBoard" + QString::number(page),
                 [page](Pilot&) { ShowRules(RulesPanel::Board)->set_boardRulesIndex(page); });
  }
  return true;
}();

}  // namespace

// The last line flies in 1.25 s after the menu opens.
GALLERY(SideMenu) {
  Play(pilot, {"MenuButton"});
  // Leaves 0.05 s after the last line has landed.
  pilot.Advance(1.3);
}
GALLERY(SideSettings) { Play(pilot, {"MenuButton", "SettingsButton"}); }
GALLERY(SideAbout) { Play(pilot, {"MenuButton", "AboutButton"}); }
GALLERY(SideNews) { Play(pilot, {"MenuButton", "NewsButton"}); }
GALLERY(SideRulesGame) { ShowRules(RulesPanel::GameRules); }
GALLERY(SideRulesCards) { ShowRules(RulesPanel::Cards)->CardsButton(4); }

GALLERY(SideRulesComplex) {
  Play(pilot, {"MenuButton", "RulesButton", "BoardTab", "PreviousRule", "CardsTab", "ComplexCards",
               "RuleCard4"});
}

GALLERY(SideDeleteAccount) {
  Play(pilot, {"MenuButton", "SettingsButton", "DeleteAccountButton", "RedAcceptButton"});
}

GALLERY(SideNotifications) {
  Play(pilot, {"MenuButton", "notificationHolder"});
  Notify();
}

// Read rows, in the hue of a segment.
GALLERY(SideNotificationsRead) {
  Play(pilot, {"MenuButton", "notificationHolder"});
  Notify();
  pilot.Advance(3);
  PlayerStore::Get().HoldSegment({.Colors = {.PrimaryColor = 150}});
  for (int tap = 0; tap < 2; ++tap) pilot.WaitAndTap("notificationHolder");
  pilot.Advance(0.5);
}
