/*
 * Carries a flick game from its start values to a single submitted result, leaving the pieces and
 * the turns to the subclass. A start builds the pieces, hooks up the pointer and shows the counts
 * before the first turn begins. A release that counts takes one shot, and the end screen leads
 * either back into play with the extra shots or to the submission. The display has to be set
 * before a start reaches the counts, because they are written to it there.
 */
#include "minigames/flick/flick_game_manager.h"

#include "engine/clock.h"
#include "framework/popups/feedback_manager.h"
#include "minigames/flick/ui_audio_manager.h"

namespace gameplay {

FlickGameManager::FlickGameManager(QString gameId) : gameId_(std::move(gameId)) {
  physics = Add<PhysicsWorld>();
  sounds = Add<GameSfxManager>();
  Add<Pelmora::TSK_UiAudioManager>();
  cameraController = Add<CameraController>();
  // Takes the physics and the camera by reference, so both have to be made before it.
  inputController = Add<InputController>(*physics, *cameraController);
  board = Add<Board>();
}

void FlickGameManager::OnStart() { cameraController->SetRotation(0); }

void FlickGameManager::StartMiniGame(const QString& eventId_, int startingLevel_,
                                     int startingShots_, bool extraShotsClaimed_, bool isFreeEntry_,
                                     int ticketCount_, ResultCallback onSubmitMinigame) {
  eventId = eventId_;
  onSubmitMinigame_ = std::move(onSubmitMinigame);
  isFreeEntry = isFreeEntry_;
  // A ticket game entered with 1 ticket leaves 0, so no replay is offered; a free game with 1
  // keeps it and can be replayed.
  ticketCount = FlickRules::TicketsAfter(isFreeEntry_, ticketCount_);
  canPlayAgain = ticketCount > 0;
  InitElements();
  inputController->OnInputUpdated.Subscribe(
      this, [this](InputTarget target, QVector3D start, QVector3D current) {
        OnInputUpdated(target, start, current);
      });
  inputController->OnInputEnded.Subscribe(
      this, [this](InputTarget target, QVector3D start, QVector3D current) {
        OnInputEnded(target, start, current);
      });
  extraShotsClaimed = extraShotsClaimed_;
  startingLevel = startingLevel_;
  // The count holds the extra shots from the outset: 3 granted gives 5, and OutOfShots already
  // answers true at 2 while they are unclaimed.
  startingShots = availableShots = startingShots_ + EXTRA_SHOTS;
  goals = 0;
  display_->SetAvailableShots(availableShots);
  display_->SetGoals(0);
  BeginGame();
}

bool FlickGameManager::TakeShot(Striker& striker, QVector3D start, QVector3D current) {
  StrikerShotData shot;
  if (striker.EndInput(start, current, shot)) return false;
  striked = true;
  lastStrikeFrame = Clock::Frame();
  striker.Strike(shot);
  FeedbackManager::PlayHaptic(Haptic::Medium);
  availableShots -= 1;
  display_->SetAvailableShots(availableShots);
  return true;
}

void FlickGameManager::ExtraShotsRewarded() {
  if (extraShotsClaimed) return;
  // Has to come before the resume: with 2 shots left, OutOfShots turns false only once this is
  // set.
  extraShotsClaimed = true;
  ResumeWithExtraShots();
}

void FlickGameManager::EndMiniGame() {
  cameraController->SetShouldZoomIn(false);
  cameraController->SetShouldOffset(false);
  display_->ShowEndScreen(goals, totalScore, !extraShotsClaimed);
  display_->ShowOverlayText(FlickGameUI::OverlayTextType::End);
}

void FlickGameManager::DebugStart() { StartMiniGame(gameId_, 0, 3, false, true, 2, nullptr); }

Json FlickGameManager::Result(bool playAgain) const {
  return FlickRules{isFreeEntry, startingShots, extraShotsClaimed, totalScore, goals, startingLevel}
      .Result(playAgain);
}

void FlickGameManager::SubmitMiniGame(bool playAgain) {
  // Once a game: a second tap before the veil covers the end screen sends nothing more.
  if (!onSubmitMinigame_ || submitted_) return;
  // Set ahead of the callback, so a call that comes back in while the result is being sent finds
  // it already done.
  submitted_ = true;
  onSubmitMinigame_(Result(playAgain));
}

void FlickGameManager::OnDestroy() {
  inputController->OnInputUpdated.Unsubscribe(this);
  inputController->OnInputEnded.Unsubscribe(this);
}

}  // namespace gameplay
