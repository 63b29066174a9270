#pragma once

#include "engine/callback.h"
#include "engine/json.h"
#include "engine/particles.h"
#include "minigames/flick/board.h"
#include "minigames/flick/camera_controller.h"
#include "minigames/flick/flick_game_ui.h"
#include "minigames/flick/flick_rules.h"
#include "minigames/flick/game_sfx_manager.h"
#include "minigames/flick/input_controller.h"
#include "minigames/football/football_pieces.h"

namespace football {

using ResultCallback = gameplay::FlickGame::ResultCallback;

class GameUI : public gameplay::FlickGameUI {
  Q_OBJECT

 public:
  explicit GameUI(gameplay::FlickGame& game);
  void Init(const QString&, gameplay::FlickGame&) {}
};

// A layout of bumpers: where each stands, its colour and how it moves.
struct BumperPlacement {
  QVector3D position;
  gameplay::PuckType type = gameplay::PuckType::Black;
  Puck::MovementType movement = Puck::MovementType::None;
};
using BumperLayout = std::vector<BumperPlacement>;

// Flick the ball past the bumpers into the goal: every bumper hit adds to the shot's points,
// which a goal banks before the shot's time runs out. Three shots, and two more for an advert.
class GameManager : public Component, public gameplay::FlickGame {
  Q_OBJECT

 public:
  struct PuckDistributionDifficulty {
    QString name;
    float maxTime = 10;
    std::vector<BumperLayout> variants;
  };

  static constexpr int EXTRA_SHOTS = gameplay::FlickRules::EXTRA_SHOTS;

  GameManager();

  void StartMiniGame(const QString& eventId, int startingLevel, int startingShots,
                     bool extraShotsClaimed, bool isFreeEntry, int ticketCount,
                     ResultCallback onSubmitMinigame) override;
  void SubmitMiniGame(bool playAgain) override;
  void DebugStart();
  Json Result(bool playAgain) const;
  void EndMiniGame();
  void BeginTurn();
  void EndTurn();
  void ShowPucks();
  void StartAnimation(double delay);
  void InitElements();

  void ExtraShotsRewarded() override;
  bool CanPlayAgain() const override { return canPlayAgain; }
  int TicketCount() const override { return ticketCount; }
  void DrawTable(std::vector<Sprite>& sprites, QSizeF view) const override;
  gameplay::InputController* Input() const override { return inputController; }
  const gameplay::CameraController& Camera() const override { return *cameraController; }
  QString BoardPicture() const override { return "minigames/football/pitch"; }
  QRectF BoardArea() const override { return {-14, -23.5, 28, 47}; }
  QVector3D StrikerPosition() const override { return striker ? striker->Position() : QVector3D(); }

  // The scene.
  PhysicsWorld* physics;
  gameplay::GameSfxManager* sounds;
  gameplay::CameraController* cameraController;
  gameplay::InputController* inputController;
  gameplay::Board* board;
  Goal* goal;
  // The burst at the net, with the streamers under it.
  ParticleEmitter* goalParticleSystem;
  GameUI* gameUI;
  Component* pucksParent;
  std::vector<PuckDistributionDifficulty> puckVariants;
  AudioClip goalClip, whistleClip, cheerClip, endClip;
  gameplay::StrikerConfigLevel strikerStats;

  // The game.
  QString eventId;
  bool canPlayAgain = false;
  int ticketCount = 0;
  bool striked = false;
  qint64 lastStrikeFrame = 0;
  Striker* striker = nullptr;
  gameplay::StrikerSlider* slider = nullptr;
  Component* currentPuckVariant = nullptr;
  const PuckDistributionDifficulty* currentPucksConfig = nullptr;
  bool isFreeEntry = false;
  float time = 0;
  int goals = 0;
  int totalScore = 0;
  int startingLevel = 0;
  int startingShots = 0;
  int availableShots = 0;
  int currentScore = 0;
  int lastScoreCheer = 0;
  bool extraShotsClaimed = false;

 private:
  void OnStart() override;
  void FixedUpdate() override;
  void Update() override;
  void OnDestroy() override;
  void OnInputUpdated(gameplay::InputTarget target, QVector3D start, QVector3D current);
  void OnInputEnded(gameplay::InputTarget target, QVector3D start, QVector3D current);
  void Goal_OnGoalScored();
  void Striker_OnBumperHit(int score);
  void Play(const AudioClip& clip, float volume);

  ResultCallback onSubmitMinigame_;
  RoutineHandle turn_;
};

}  // namespace football
