#pragma once

#include "engine/particles.h"
#include "minigames/flick/flick_game_manager.h"
#include "minigames/flick/flick_game_ui.h"
#include "minigames/football/football_pieces.h"

namespace football {

class GameUI : public gameplay::FlickGameUI {
  Q_OBJECT

 public:
  explicit GameUI(gameplay::FlickGame& game);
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
class GameManager : public gameplay::FlickGameManager {
  Q_OBJECT

 public:
  struct PuckDistributionDifficulty {
    QString name;
    float maxTime = 10;
    std::vector<BumperLayout> variants;
  };

  GameManager();

  void EndMiniGame() override;
  void BeginTurn();
  void EndTurn();
  void ShowPucks();
  void StartAnimation(double delay);

  void DrawTable(std::vector<Sprite>& sprites, QSizeF view) const override;
  QString BoardPicture() const override { return "minigames/football/pitch"; }
  QVector3D StrikerPosition() const override { return striker ? striker->Position() : QVector3D(); }

  // The scene.
  Goal* goal;
  // The burst at the net, with the streamers under it.
  ParticleEmitter* goalParticleSystem;
  GameUI* gameUI;
  Component* pucksParent;
  std::vector<PuckDistributionDifficulty> puckVariants;
  AudioClip goalClip, whistleClip, cheerClip, endClip;
  gameplay::StrikerConfigLevel strikerStats;

  // The game.
  Striker* striker = nullptr;
  gameplay::StrikerSlider* slider = nullptr;
  Component* currentPuckVariant = nullptr;
  const PuckDistributionDifficulty* currentPucksConfig = nullptr;
  float time = 0;
  int currentScore = 0;
  int lastScoreCheer = 0;

 private:
  void InitElements() override;
  void BeginGame() override;
  void ResumeWithExtraShots() override { StartAnimation(1.5); }
  void FixedUpdate() override;
  void Update() override;
  void OnDestroy() override;
  void OnInputUpdated(gameplay::InputTarget target, QVector3D start, QVector3D current) override;
  void OnInputEnded(gameplay::InputTarget target, QVector3D start, QVector3D current) override;
  void Goal_OnGoalScored();
  void Striker_OnBumperHit(int score);
  void Play(const AudioClip& clip, float volume);

  RoutineHandle turn_;
};

}  // namespace football
