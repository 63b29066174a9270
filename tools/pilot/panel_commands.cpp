// `panel NAME` opens, over the running match or the main menu, one of the screens that no flow
// leads to.

#include "framework/panels/level_parents.h"
#include "game/match_statics.h"
#include "match_ui/developer/testing_buttons.h"
#include "match_ui/ending/panels/result_panel.h"
#include "match_ui/ending/panels/rewarded_interstitial_popup.h"
#include "match_ui/guide/game_rules_sub_menu.h"
#include "match_ui/hud/stats_side_bar.h"
#include "match_ui/popups/card_ui_helper.h"
#include "match_ui/popups/in_game_options.h"
#include "match_ui/popups/in_game_popups.h"
#include "match_ui/screen/in_game_ui_manager.h"
#include "menu/developer/season_pass_testing.h"
#include "minigames/football/game_manager.h"
#include "minigames/mini_game_entry_points.h"
#include "minigames/moonshot/game_manager.h"
#include "social/chat/older/new_chat_ui.h"
#include "social/chat/threads/chat_thread_ui.h"
#include "social/contact/contact_us_form.h"
#include "social/game_invites/game_invites_tester.h"
#include "social/guilds/create/guild_creation_popup.h"
#include "social/guilds/tester/guilds_tester.h"
#include "store/older/in_store_panel.h"
#include "store/older/store_panel.h"
#include "tools/pilot/commands.h"
#include "tools/pilot/sample_room.h"

namespace {

constexpr int kCardButtons = 3;

// A function of its own so that `Add<T>` fits the tables' plain function pointers. It serves
// panels that need no further call; the others call Show or Open on the pointer that the scene's
// Add returns.
template <class T>
void Add() {
  World::Scene()->Add<T>();
}

// For a panel's callback that should have no effect here, where Leave really ends the match.
VoidCallback Nothing() {
  return World::Scene()->Bind([] {});
}

// The manager is looked up when the callback runs, not when it is made, so it must still exist at
// that moment.
VoidCallback Leave() {
  return World::Scene()->Bind([] { InGameUIManager::Instance()->LeaveGame(); });
}

// The check comes first, so a refused command leaves the chooser as it was. The error passes
// through kPanel to PilotCommand::Run, which answers with it.
void ShowCardOptions() {
  if (!MatchStatics::CardActive()) throw PilotError("no card is being played");
  InGameUIManager::Instance()->popups().chooser()->Hide();
  World::Scene()->Add<CardUIHelper>(kCardButtons)->Initilize(MatchStatics::CardActive());
}

// Openers for a running match, by the word that follows `panel`. They may use InGameUIManager
// directly, because kPanel makes sure of it before calling one. They take no arguments, so the
// figures a panel shows are fixed here.
const QMap<QString, void (*)()> kPanels{
    {"won", [] { World::Scene()->Add<GameEndWon>()->Show(Nothing(), Leave(), 7, 1, 1900, 40); }},
    {"won-glowing",
     [] {
       // The same figures as "won", so the two entries differ only in the glow.
       auto* won = World::Scene()->Add<GameEndWon>();
       won->Show(Nothing(), Leave(), 7, 1, 1900, 40);
       won->RotateGlow();
     }},
    {"lost", [] { World::Scene()->Add<GameEndLost>()->Show(Nothing(), Leave(), 0, 15); }},
    {"watched", [] { World::Scene()->Add<GameEndSpectating>()->Show(Leave()); }},
    {"countdown", [] { World::Scene()->Add<RewardedInterstitialPopup>()->Show(true, {}, {}); }},
    {"guide", Add<GameRulesSubMenu>},
    {"volumes", Add<InGameOptions>},
    {"stats", Add<StatsSideBar>},
    {"testing", Add<TestingButtons>},
    {"card-options", ShowCardOptions},
};

// Over the main menu.
const QMap<QString, void (*)()> kMenuPanels{
    {"older-store", [] { LevelTwoParent::Get<StorePanel>()->Show(); }},
    {"contact-form", [] { LevelThreeParent::Get<ContactUsForm>()->ShowForm(); }},
    {"older-store-coins",
     [] { LevelTwoParent::Get<InStorePanel>()->Show(InStorePanel::StoreItemGroups::Coins); }},
    {"older-store-boards",
     [] { LevelTwoParent::Get<InStorePanel>()->Show(InStorePanel::StoreItemGroups::Boards); }},
    {"game-invites", [] { World::Scene()->Add<GameInvitesTester>()->Open(); }},
    {"guilds-tester", [] { World::Scene()->Add<GuildsTester>()->Open(); }},
    {"season-testing", [] { World::Scene()->Add<SeasonPassTesting>()->Open(); }},
    {"room-details", [] { SampleRoom::ShowDetails(); }},
    {"guild-create", [] { LevelThreeParent::Get<GuildCreationPopup>()->Open(true); }},
    {"older-chat", [] { NewChatUI::Instance()->ShowThread(); }},
    {"threads", ChatThreadUi::Open},
    // A mini-game's lobby in the mini-games section, as its button in the events opens it.
    {"moonshot", [] { LevelTwoParent::Get<MiniGamesPanel>()->Show("moonshot"); }},
    {"football", [] { LevelTwoParent::Get<MiniGamesPanel>()->Show("football"); }},
    // A flick game's development start over the menu: free, from the first level, sending nothing.
    {"moonshot-debug", [] { World::Scene()->Add<moonshot::GameManager>()->DebugStart(); }},
    {"football-debug", [] { World::Scene()->Add<football::GameManager>()->DebugStart(); }},
};

// Looks the name up in the menu's table first, so a name put in both tables would never reach the
// match's one. The name must match exactly: even a space after it leads to the usage error.
const PilotCommand kPanel("panel", [](Pilot& pilot, const QString& name) {
  if (kMenuPanels.contains(name)) {
    // This panel's presence stands for the whole main menu. The openers call straight through the
    // pointers they look up, so the check must come before them.
    if (!LevelTwoParent::Get<InStorePanel>()) throw PilotError("the main menu is not open");
    // On a const QMap a missing key would give a null function pointer, so this relies on the
    // `contains` above.
    kMenuPanels[name]();
    // One frame runs before the "ok", so the next command meets the scene after the panel has had
    // its first step.
    pilot.Advance(Clock::kFrame);
    return Json();
  }
  // Tested before the match is, so a misspelt name gets the list of names even when no match is
  // running. QMap keeps its keys sorted, so each table's names are listed in alphabetical order,
  // the match's before the menu's.
  if (!kPanels.contains(name)) {
    throw PilotError("usage: panel " + (kPanels.keys() + kMenuPanels.keys()).join('|'));
  }
  if (!InGameUIManager::Instance()) throw PilotError("no match is running");
  kPanels[name]();
  pilot.Advance(Clock::kFrame);
  return Json();
});

}  // namespace
