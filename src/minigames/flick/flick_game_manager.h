#pragma once

#include "engine/json.h"
#include "engine/physics/physics_world.h"
#include "minigames/flick/board.h"
#include "minigames/flick/camera_controller.h"
#include "minigames/flick/flick_game_ui.h"
#include "minigames/flick/flick_rules.h"
#include "minigames/flick/game_sfx_manager.h"
#include "minigames/flick/input_controller.h"
#include "minigames/flick/striker.h"

namespace gameplay {

// What a flick game's manager is whatever its table: the physics, sounds, camera, pointer and
// board marks; the values a game starts from; its shots, goals and total; and the result that it
// sends. A game lays out its own pieces and turns.
class FlickGameManager : public Component, public FlickGame {
  Q_OBJECT

 public:
  static constexpr int EXTRA_SHOTS = FlickRules::EXTRA_SHOTS;

  // Starts a game of `startingShots` and the two extra ones, held back until an advert pays.
  void StartMiniGame(const QString& eventId, int startingLevel, int startingShots,
                     bool extraShotsClaimed, bool isFreeEntry, int ticketCount,
                     ResultCallback onSubmitMinigame) final;
  // Hands the result to the lobby, once; nothing without a lobby.
  void SubmitMiniGame(bool playAgain) final;
  // A free game of three shots from the first level, with two tickets and nobody to send to.
  void DebugStart();
  // The result as it is sent.
  Json Result(bool playAgain) const;
  // The extra shots, once a game: the turns go on.
  void ExtraShotsRewarded() final;
  // Out of shots: the end screen after its wait, and the call-out.
  virtual void EndMiniGame();

  bool CanPlayAgain() const final { return canPlayAgain; }
  int TicketCount() const final { return ticketCount; }
  InputController* Input() const final { return inputController; }
  const CameraController& Camera() const final { return *cameraController; }
  QRectF BoardArea() const override { return {-14, -23.5, 28, 47}; }

  // The scene.
  PhysicsWorld* physics;
  GameSfxManager* sounds;
  CameraController* cameraController;
  InputController* inputController;
  Board* board;

  // The game.
  QString eventId;
  bool isFreeEntry = false;
  int ticketCount = 0;
  bool canPlayAgain = false;
  int startingLevel = 0;
  int startingShots = 0;
  bool extraShotsClaimed = false;
  int availableShots = 0;
  int goals = 0;
  int totalScore = 0;
  bool striked = false;
  qint64 lastStrikeFrame = 0;

 protected:
  // `gameId` is what a development start plays.
  explicit FlickGameManager(QString gameId);

  // Made with the game's own display, which the manager shares.
  void SetDisplay(FlickGameUI* display) { display_ = display; }
  FlickGameUI& Display() const { return *display_; }

  // The game's pieces, made as the game starts.
  virtual void InitElements() = 0;
  // The first turn, once the shots are counted and shown.
  virtual void BeginGame() = 0;
  // The turns go on after the extra shots were granted.
  virtual void ResumeWithExtraShots() = 0;
  virtual void OnInputUpdated(InputTarget target, QVector3D start, QVector3D current) = 0;
  virtual void OnInputEnded(InputTarget target, QVector3D start, QVector3D current) = 0;
  // A release on `striker`: true when it counts, which strikes it, gives the haptic and takes the
  // shot off the count; a weak one changes nothing.
  bool TakeShot(Striker& striker, QVector3D start, QVector3D current);

  void OnStart() override;
  void OnDestroy() override;

 private:
  QString gameId_;
  FlickGameUI* display_ = nullptr;
  ResultCallback onSubmitMinigame_;
  bool submitted_ = false;
};

}  // namespace gameplay
