#include "account/screens/linked_accounts_popup.h"
#include "app/audio_manager.h"
#include "engine/component.h"
#include "framework/panels/level_parents.h"
#include "room/lobby/lobbies.h"
#include "room/lobby/waiting_for_players_panel.h"
#include "shell/scene_builders.h"

namespace {

void AddPages(Component& pages) {
  // TODO(menu): the tab pages.
}

void AddSections(Component& sections) {
  sections.AddInactive<CompetitiveLobby>();
  sections.AddInactive<QuickModeLobby>();
}

void AddPopups(Component& popups) {
  popups.Add<LinkedAccountsPopup>();
  popups.Add<WaitingForPlayersPanel>();
}

}  // namespace

void BuildMenuScene(Component& root) {
  root.Add<GetMusic>();
  AddPages(*root.Add<LevelOneParent>());
  AddSections(*root.Add<LevelTwoParent>());
  AddPopups(*root.Add<LevelThreeParent>());
}
