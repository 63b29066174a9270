// The rarer choosers and popups of a match, and the panels that no flow leads to.

#include "game/board/pawn.h"
#include "game/match_setup.h"
#include "game/match_statics.h"
#include "kits/ads/desktop_ads.h"
#include "match_ui/screen/in_game_ui_manager.h"
#include "tools/gallery/gallery.h"
#include "tools/pilot/commands.h"
#include "tools/pilot/sample_table.h"

namespace {

using namespace SampleTable;

// Passes the panel's name to the pilot's "panel" command, where any answer but "ok" becomes a
// PilotError, so a misspelt name fails the entry instead of leaving a picture of the bare match.
void Open(Pilot& pilot, const QString& panel) {
  const QString answer = PilotCommand::Run(pilot, "panel " + panel);
  if (answer != "ok") throw PilotError(answer);
}

// The advert script is set before the match is shown. Time is advanced only after the panel opens,
// so `seconds` counts from the opening; zero adds no wait of its own.
void ShowPanel(Pilot& pilot, const QString& panel, double seconds = 0) {
  DesktopAds::script.fills = true;
  ShowMatch(pilot);
  Open(pilot, panel);
  pilot.Advance(seconds);
}

}  // namespace

GALLERY(MatchChooserSeven) {
  Play(pilot, ShowTable(pilot, PlayerState::Waiting, {{rules::kSeven, rules::Suit::Hearts}}), 0);
  // Tap takes a point on the canvas, so the layout converts the pawn's place on the board first.
  pilot.Tap(GameManager::Instance()->layout()->ToCanvas(Pawn::Of(rules::PawnId{0, 0})->position()));
}

GALLERY(MatchLeavePrompt) {
  ShowMatch(pilot);
  pilot.Back();
}

GALLERY(MatchPanelWon) { ShowPanel(pilot, "won", 5); }

GALLERY(MatchPanelWonLandscape) {
  pilot.app().stage().resize(1020, 470);
  ShowPanel(pilot, "won", 5);
}

GALLERY(MatchPanelWonGlowing) { ShowPanel(pilot, "won-glowing", 1.5); }

GALLERY(MatchPanelLost) { ShowPanel(pilot, "lost", 2); }

GALLERY(MatchPanelWatched) {
  // ShowPanel would show a match with the default settings, so this entry goes through the steps
  // itself to choose the lobby.
  ShowMatch(pilot, {.lobby = MatchStatics::LobbyType::Friendly});
  Open(pilot, "watched");
  pilot.Advance(1);
}

GALLERY(MatchPanelCountdown) { ShowPanel(pilot, "countdown"); }

GALLERY(MatchPanelGuideGoal) { ShowPanel(pilot, "guide"); }

GALLERY(MatchPanelGuideGoalLandscape) {
  pilot.app().stage().resize(1020, 470);
  ShowPanel(pilot, "guide");
}

GALLERY(MatchPanelGuideCards) {
  ShowPanel(pilot, "guide");
  pilot.WaitAndTap("Tab1");
  pilot.WaitAndTap("RuleCard11");
}

GALLERY(MatchPanelGuideTeams) {
  ShowPanel(pilot, "guide");
  pilot.WaitAndTap("Tab2");
}

GALLERY(MatchPanelVolumes) { ShowPanel(pilot, "volumes"); }

GALLERY(MatchPanelStats) {
  ShowPanel(pilot, "stats");
  // Opened directly over the stats, since a second ShowPanel would show the match anew.
  Open(pilot, "testing");
  pilot.WaitAndTap("toggleButton");
}

GALLERY(MatchPanelCardOptions) {
  Play(pilot, ShowTable(pilot), 4);
  Open(pilot, "card-options");
}
