#pragma once

#include "engine/callback.h"
#include "engine/json.h"
#include "minigames/flick/board.h"
#include "minigames/flick/camera_controller.h"
#include "minigames/flick/flick_game_ui.h"
#include "minigames/flick/flick_rules.h"
#include "minigames/flick/game_sfx_manager.h"
#include "minigames/flick/input_controller.h"
#include "minigames/flick/puck.h"
#include "minigames/flick/striker.h"
#include "minigames/moonshot/goal.h"
#include "minigames/moonshot/lucky_shot_generator.h"

namespace moonshot {

using ResultCallback = gameplay::FlickGame::ResultCallback;

class Striker : public gameplay::Striker {
  Q_OBJECT
  using gameplay::Striker::Striker;
};

class Puck : public gameplay::Puck {
  Q_OBJECT

 public:
  using gameplay::Puck::Puck;
  void Enter(const QVector3D& position, float delay) {
    originalPosition = position;
    gameplay::Puck::Enter(0.25f, delay, true);
  }
};

class GameUI : public gameplay::FlickGameUI {
  Q_OBJECT

 public:
  using FlickGameUI::FlickGameUI;
  void Init(const QString& eventId, gameplay::FlickGame& gameManager);
  // `level` counts from 1.
  void SetLevel(int level);
};

// The lucky-shot game: knock the red puck into the rings. A scoring shot is a goal and brings the
// next level; a level's layout comes from its number alone. Three shots, and two more for an
// advert at the end.
class GameManager : public Component, public gameplay::FlickGame {
  Q_OBJECT

 public:
  static constexpr int EXTRA_SHOTS = gameplay::FlickRules::EXTRA_SHOTS;

  GameManager();

  void StartMiniGame(const QString& eventId, int startingLevel, int startingShots,
                     bool extraShotsClaimed, bool isFreeEntry, int ticketCount,
                     ResultCallback onSubmitMinigame) override;
  void SubmitMiniGame(bool playAgain) override;
  void ExtraShotsBought();
  void DebugStart();
  // The result as it is sent.
  Json Result(bool playAgain) const;

  int level() const { return goals + startingLevel; }
  const QString& eventId() const { return eventId_; }

  void ExtraShotsRewarded() override { ExtraShotsBought(); }
  bool CanPlayAgain() const override { return canPlayAgain; }
  int TicketCount() const override { return ticketCount; }
  void DrawTable(std::vector<Sprite>& sprites, QSizeF view) const override;
  gameplay::InputController* Input() const override { return inputController; }
  const gameplay::CameraController& Camera() const override { return *cameraController; }
  QString BoardPicture() const override { return "minigames/moonshot/board"; }
  QRectF BoardArea() const override { return {-14, -23.5, 28, 47}; }
  QVector3D StrikerPosition() const override { return striker ? striker->Position() : QVector3D(); }

  // The scene.
  PhysicsWorld* physics;
  gameplay::GameSfxManager* sounds;
  gameplay::CameraController* cameraController;
  gameplay::InputController* inputController;
  gameplay::Board* board;
  Goal* goal;
  GameUI* gameUI;
  LuckyShotGenerator luckyShotGenerator;
  gameplay::StrikerConfigLevel strikerStats;

  // The game.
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
  Striker* striker = nullptr;
  Puck* targetPuck = nullptr;
  LuckyShotVariant currentShotVariant;

 private:
  void OnStart() override;
  void FixedUpdate() override;
  // The rings' points over the table.
  void Update() override;
  void OnDestroy() override;
  Routine StartAnimation(double step);
  void EndMiniGame();
  void OnInputUpdated(gameplay::InputTarget target, QVector3D start, QVector3D current);
  void OnInputEnded(gameplay::InputTarget target, QVector3D start, QVector3D current);

  QString eventId_;
  ResultCallback onSubmitMinigame_;
};

}  // namespace moonshot
