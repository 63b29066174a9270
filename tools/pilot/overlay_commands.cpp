#include "framework/panels/over_scenes_element.h"
#include "match_ui/sandbox/sandbox_bootstrap.h"
#include "match_ui/screen/in_game_ui_manager.h"
#include "tools/pilot/commands.h"

namespace {

const PilotCommand kSandbox("sandbox", [](Pilot& pilot, const QString&) {
  World::Persistent()->Add<SandboxBootstrapSceneLoader>();
  pilot.Until([] { return InGameUIManager::Instance() && InGameUIManager::Instance()->sandbox(); },
              "the sandbox");
  OverScenesElement::Instance()->HideLoading();
  return Json();
});

// Opens the match's chat, also in a room that has no button for it.
const PilotCommand kChat("chat", [](Pilot&, const QString&) {
  if (!MatchOverlays::Instance()) throw PilotError("no match is running");
  MatchOverlays::Instance()->chatPanel()->Show();
  return Json();
});

}  // namespace
