// From a joined room to the match scene, and the moves that then come in.

#include "framework/library/vl_debug_logger.h"
#include "framework/panels/level_parents.h"
#include "framework/popups/feedback_manager.h"
#include "framework/text/translation.h"
#include "game/game_manager.h"
#include "game/match_setup.h"
#include "game/match_statics.h"
#include "game/seats/player.h"
#include "game/seats/player_basic_info.h"
#include "room/colyseus_manager.h"
#include "room/lobby/waiting_for_players_panel.h"
#include "social/game_invites/game_invites.h"

namespace {
constexpr double kPollSeconds = 1;
constexpr double kTeamRevealSeconds = 5.5;
// With 0.2 seconds between tries this gives the room about 25 x 0.2 = 5 seconds to name its
// master.
constexpr int kMasterTries = 25;
constexpr double kMasterPollSeconds = 0.2;
}  // namespace

WaitingForPlayersPanel* ColyseusManager::WaitingPanel() {
  return LevelThreeParent::Get<WaitingForPlayersPanel>();
}

void ColyseusManager::CreatePlayerObjects() {
  for (int seat = 0; seat < rules::kSeats; ++seat) Player::Create(seat);
}

Routine ColyseusManager::WaitUntilGameStarts() {
  DebugLogger.Log("WaitUntilGameStarts");
  co_await PollForMatch();
}

Routine ColyseusManager::WaitUntilTeamGameStarts() {
  DebugLogger.Log("WaitUntilTeamGameStarts");
  // The inviter names the pair's room once the room has made it its master, which its state
  // may tell a moment after the join.
  if (!GameInvites::SenderPath().isEmpty()) {
    // The user is looked up afresh on each try. If the tries run out, no ready notice is sent, but
    // the wait for the match goes on below.
    for (int tries = 0; tries < kMasterTries; ++tries) {
      if (const auto* user = CurrentUser(); user && user->isMaster) {
        SetCompetitiveInviteReady();
        break;
      }
      co_await RealSeconds(kMasterPollSeconds);
    }
  }
  co_await PollForMatch();
}

void ColyseusManager::SetCompetitiveInviteReady() {
  DebugLogger.Log("SetCompetitiveInviteReady");
  if (!session_.entry().WithPartner()) return;
  // The callback is for failure: it shows an error and leaves the wait running.
  GameInvites::SetCompetitiveInviteReady(session_.room(), Bind([] {
                                           FeedbackManager::Instance()->ShowFaliure(
                                               Feedback::Fail,
                                               Translation::Get("General-Error-Occurred-Title"));
                                         }));
}

// Checks once a second until the server loads the game, then hands over to GoToMainScene. It ends
// quietly when the state is gone and no reconnection is under way.
Routine ColyseusManager::PollForMatch() {
  // While a reconnection is under way there is no state, and the wait must outlast that.
  while (State() || session_.reconnecting()) {
    // The state is tested again because the loop also runs without one during a reconnection.
    // Comparing with >= catches a server that went past LoadingGame between two polls.
    if (State() && State()->serverGameState >= PelmoraColyseus::ServerGameState::LoadingGame) {
      DebugLogger.Log("AfterWaitingUntilGameStarts");
      co_return GoToMainScene();
    }
    co_await RealSeconds(kPollSeconds);
  }
}

void ColyseusManager::GoToMainScene() {
  if (InMatchScene()) return;
  DebugLogger.Log("GoToMainScene");
  session_.StartStepped(LoadingState::StartedLoadingGameScene);
  WaitingPanel()->HideSearch();
  // The second handle takes over from the poll, which finishes here. Code that asks whether the
  // player is still waiting must look at both.
  _goToMainSceneCoroutine = Start(_GoToMainScene());
}

Routine ColyseusManager::_GoToMainScene() {
  DebugLogger.Log("_GoToMainScene: Before Wait");
  co_await Seconds(kTeamRevealSeconds);
  DebugLogger.Log("_GoToMainScene: After Wait");
  WaitingPanel()->Hide();
  LoadMatchScene();
}

// Reached after the team reveal, or directly from EnterFriendlyRoom. The flag goes up before
// StartMatch, so that a disconnection or a repeated join meanwhile leaves the loading scene alone.
void ColyseusManager::LoadMatchScene() {
  loadingMatchScene_ = true;
  session_.MatchBegan();
  StartMatch(session_.Setup());
}

// Stops the reveal as well as the poll, since either could go on to load the scene. Calling it
// with nothing running or no panel is fine.
void ColyseusManager::StopWaiting() {
  _waitUntilGameStartsCoroutine.Stop();
  _goToMainSceneCoroutine.Stop();
  if (WaitingPanel() && WaitingPanel()->IsShowing()) WaitingPanel()->Hide();
}

void ColyseusManager::OnDrawCards(const DrawCardsMessage& message) {
  GameManager* game = GameManager::Instance();
  if (game && message.didShuffleDeck) game->deck()->SyncWithOnlineDeck();
}

// The player's own move comes back as a confirmation, even during a reconnection, so that test
// stands first. Others' moves are held while reconnecting, and ResumePlay later drops the outdated
// ones: with the table at turn 12, a held move of turn 11 is skipped and one of turn 12 is played.
void ColyseusManager::OnPlayerAction(const PlayerActionMessage& message) {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  if (message.senderId == SessionId()) {
    game->awaitingActionConfirmation = false;
    game->ReceiveTakenCard(message.turnCount, message.takenCardIndex);
  } else if (session_.reconnecting()) {
    session_.HoldMove(message);
  } else {
    game->ReceiveMovement(message.turnCount, message.actionList, message.originalCardIndex,
                          message.takenCardIndex);
  }
}
