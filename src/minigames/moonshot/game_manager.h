#pragma once

#include "engine/callback.h"
#include "engine/json.h"
#include "minigames/flick/board.h"
#include "minigames/flick/camera_controller.h"
#include "minigames/flick/flick_game_manager.h"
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
  // `level` counts from 1.
  void SetLevel(int level);
};

// The lucky-shot game: knock the red puck into the rings. A scoring shot is a goal and brings the
// next level; a level's layout comes from its number alone. Three shots, and two more for an
// advert at the end.
class GameManager : public gameplay::FlickGameManager {
  Q_OBJECT

 public:
  GameManager();

  void ExtraShotsBought() { ExtraShotsRewarded(); }

  int level() const { return goals + startingLevel; }

  void DrawTable(std::vector<Sprite>& sprites, QSizeF view) const override;
  QString BoardPicture() const override { return "minigames/moonshot/board"; }
  QVector3D StrikerPosition() const override { return striker ? striker->Position() : QVector3D(); }

  // The scene.
  Goal* goal;
  GameUI* gameUI;
  LuckyShotGenerator luckyShotGenerator;
  gameplay::StrikerConfigLevel strikerStats;

  // The game.
  Striker* striker = nullptr;
  Puck* targetPuck = nullptr;
  LuckyShotVariant currentShotVariant;

 private:
  void InitElements() override;
  void BeginGame() override;
  void ResumeWithExtraShots() override;
  void FixedUpdate() override;
  // The rings' points over the table.
  void Update() override;
  Routine StartAnimation(double step);
  void OnInputUpdated(gameplay::InputTarget target, QVector3D start, QVector3D current) override;
  void OnInputEnded(gameplay::InputTarget target, QVector3D start, QVector3D current) override;
};

}  // namespace moonshot
