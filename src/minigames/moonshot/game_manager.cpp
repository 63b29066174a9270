/*
 * Runs a flick game in which the striker knocks one puck towards a ringed target, round after
 * round until the shots run out. `StartAnimation` begins each round: it picks a layout, then
 * either ends the game or places the pieces. Input aims and shoots the striker, and `FixedUpdate`
 * waits until both bodies rest, scores the puck's position and starts the next round.
 * `InitElements` has to make the striker and puck before the first round, since the coroutine uses
 * both unchecked. `Update` and `DrawTable` turn the current state into score popups and sprites.
 */
#include "minigames/moonshot/game_manager.h"

#include <ranges>

#include "engine/clock.h"
#include "framework/library/extensions.h"
#include "framework/text/language.h"
#include "minigames/flick/flick_rules.h"
#include "minigames/flick/table_drawing.h"

namespace moonshot {
namespace {

constexpr float kStrikerRadius = 1.5f;
constexpr float kPuckRadius = 1.3f;
// The board's frame, around the playing area of the layouts.
constexpr float kHalfWidth = 12.5f;
constexpr float kHalfHeight = 22;

std::vector<Goal::Target> Rings() {
  // Inner rings are worth more, and a puck on the bull's eye takes every ring's points.
  const QColor score(86, 226, 137), fail(92, 96, 120);
  // Keep the order from smallest to largest, as `DrawTable` walks it backwards to paint small
  // rings over large ones. A bull's eye is worth 100 + 50 + 25 + 10 = 185.
  return {
      {.score = 100,
       .size = 1.0f,
       .graphic = "minigames/moonshot/ring_0",
       .defaultColor = QColor(255, 214, 92),
       .scoreColor = score,
       .failColor = fail},
      {.score = 50,
       .size = 2.0f,
       .graphic = "minigames/moonshot/ring_1",
       .defaultColor = QColor(255, 160, 64),
       .scoreColor = score,
       .failColor = fail},
      {.score = 25,
       .size = 3.0f,
       .graphic = "minigames/moonshot/ring_2",
       .defaultColor = QColor(238, 96, 84),
       .scoreColor = score,
       .failColor = fail},
      {.score = 10,
       .size = 4.0f,
       .graphic = "minigames/moonshot/ring_3",
       .defaultColor = QColor(150, 92, 220),
       .scoreColor = score,
       .failColor = fail},
  };
}

}  // namespace

void GameUI::SetLevel(int level) {
  set_levelText(
      Language::Pick(QStringLiteral("Lvl %1").arg(level), QStringLiteral("المستوى %1").arg(level)));
}

GameManager::GameManager() : FlickGameManager("moonshot") {
  setObjectName("MoonshotGame");
  sounds->strikerEnter = gameplay::LoadClips("minigames/flick/striker_enter", 2);
  sounds->strikerWallHit = gameplay::LoadClips("minigames/flick/striker_wall", 2);
  sounds->strikerPuckHit = gameplay::LoadClips("minigames/flick/striker_puck", 2);
  sounds->puckEnter = gameplay::LoadClips("minigames/flick/puck_enter", 2);
  sounds->puckWallHit = gameplay::LoadClips("minigames/flick/puck_wall", 2);
  sounds->puckPuckHit = gameplay::LoadClips("minigames/flick/puck_puck", 1);
  // The only spawn point, on the generator's slider line; `InitElements` reads it back as player
  // 0's.
  board->spawnPoints = {{{0, 0, luckyShotGenerator.sliderZ}, 0}};
  goal = Add<Goal>();
  goal->targets = Rings();
  goal->scoreAudioClip = Sound::Load("minigames/moonshot/ring_score");
  goal->failAudioClip = Sound::Load("minigames/moonshot/ring_fail");
  gameUI = Add<GameUI>(static_cast<gameplay::FlickGame&>(*this));
  SetDisplay(gameUI);
  strikerStats.Display = "minigames/flick/striker";
  gameplay::AddTableWalls(*physics, kHalfWidth, kHalfHeight, 0.6f);
}

void GameManager::InitElements() {
  const QVector3D spawn = board->GetSpawnPointForPlayer(0).position;
  striker = Add<Striker>(*physics, kStrikerRadius, kStrikerRadius * 2);
  striker->shouldDrawCollisions = true;
  // Parks the striker ten times as far from the centre as its spawn point until `Enter` brings it
  // to the shot's position.
  striker->SetPosition(spawn * 10);
  striker->Init(true, strikerStats);
  targetPuck = Add<Puck>(*physics, kPuckRadius);
  targetPuck->Init(0, gameplay::PuckType::Red, {});
}

void GameManager::BeginGame() {
  // `startingLevel` counts from zero, the label from one.
  gameUI->SetLevel(startingLevel + 1);
  Start(StartAnimation(1.5));
}

// `goals` and `totalScore` are not reset, so play goes on from the earlier result.
void GameManager::ResumeWithExtraShots() { Start(StartAnimation(1.5)); }

// `step` is the whole pause in seconds, split around the change of layout: 1.5 waits 0.75 before
// the old target is hidden and 0.75 before the new pieces enter.
Routine GameManager::StartAnimation(double step) {
  cameraController->SetShouldZoomIn(false);
  cameraController->SetShouldOffset(false);
  co_await Seconds(step / 2);
  currentShotVariant = luckyShotGenerator.Generate(level());
  goal->Hide();
  // Tested after the target is hidden and before anything enters, so a finished game shows no new
  // layout.
  if (gameplay::FlickRules::OutOfShots(availableShots, extraShotsClaimed)) {
    EndMiniGame();
    co_return;
  }
  co_await Seconds(step / 2);
  targetPuck->Enter(currentShotVariant.puckPos, 0.15f);
  striker->Enter(currentShotVariant.strikerPos, nullptr, 0.35f);
  goal->Show(currentShotVariant.targetPos);
  cameraController->SetShouldZoomIn(true);
  cameraController->SetShouldOffset(false);
  gameUI->SetAvailableShots(availableShots);
  gameUI->ShowOverlayText(availableShots == 1 ? GameUI::OverlayTextType::LastShot
                                              : GameUI::OverlayTextType::Shoot);
}

void GameManager::OnInputUpdated(gameplay::InputTarget target, QVector3D start, QVector3D current) {
  // Aiming works only while the striker is in its base; a drag after the shot has no effect on it.
  if (target == gameplay::InputTarget::Striker && striker->IsInBase()) {
    striker->UpdateInput(start, current);
  }
}

void GameManager::OnInputEnded(gameplay::InputTarget target, QVector3D start, QVector3D current) {
  if (target == gameplay::InputTarget::Striker) TakeShot(*striker, start, current);
}

void GameManager::FixedUpdate() {
  // A shot is over once the striker has left its base and both bodies are still. The frame margin
  // keeps a striker that has not yet begun to move from passing as stopped: after a strike at
  // frame 100, scoring can happen from frame 131. The null test must precede the calls on
  // `striker`.
  if (!striked || lastStrikeFrame + 30 >= Clock::Frame() || !striker || striker->IsInBase() ||
      striker->IsMoving() || targetPuck->IsMoving()) {
    return;
  }
  // Cleared before the next round starts, or the following fixed steps would score the same
  // resting puck again.
  striked = false;
  cameraController->SetShouldZoomIn(false);
  cameraController->SetShouldOffset(false);
  const int score = goal->CalculateScore(targetPuck->Position(), targetPuck->GetRadius());
  // A shot adds at most one goal however many rings it scores: 25 + 10 adds 35 points but one
  // goal.
  if (score > 0) goals += 1;
  totalScore += score;
  // Each goal raises the level by one: a `startingLevel` of 4 with 2 goals shows 7.
  gameUI->SetLevel(startingLevel + goals + 1);
  gameUI->SetGoals(goals);
  gameUI->SetTotalScore(totalScore);
  // The longer step leaves the scored target in view for 1.75 seconds before it is hidden.
  Start(StartAnimation(3.5));
}

void GameManager::Update() {
  QVariantList popups;
  const QSizeF view = gameUI->ViewSize();
  for (const Goal::Target& ring : goal->targets) {
    if (!ring.textShown) continue;
    // The offset grows with the ring, so texts shown together don't cover each other: size 1 sits
    // at (-1, 1) from the centre, size 4 at (-4, 4).
    const QVector3D at = goal->Position() + QVector3D(-ring.size, 0, ring.size);
    const QPointF pixel = cameraController->ToView(at, view);
    popups.push_back(QVariantMap{{"x", pixel.x()},
                                 {"y", pixel.y()},
                                 {"text", "+" + Extensions::CommaNumber(ring.score)},
                                 {"color", QColor(255, 246, 229)},
                                 {"scale", ring.textScale},
                                 {"opacity", 1},
                                 {"small", true}});
  }
  // The list is rebuilt on every update but handed over only when it differs, which spares the
  // view needless changes.
  if (popups != gameUI->popups()) gameUI->set_popups(popups);
}

void GameManager::DrawTable(std::vector<Sprite>& sprites, QSizeF view) const {
  gameplay::TableDrawing draw(sprites, *cameraController, view);
  if (goal) {
    const QVector3D at = goal->Position();
    // From the outside in: each band is a whole disc.
    for (const Goal::Target& ring : goal->targets | std::views::reverse) {
      // `scale` is used as a radius, so it is doubled to the width drawn.
      const double across = 2 * ring.scale;
      // Two layers cross-fade the ring's colour: at `colorT` 0.25 the old colour has opacity 0.75
      // and the new one 0.25.
      draw.Put(ring.graphic, at, across, 0, 1 - ring.colorT, 0, ring.fromColor.rgba());
      draw.Put(ring.graphic, at, across, 0, ring.colorT, 0, ring.color.rgba());
    }
  }
  // The pieces are null until `InitElements` has run. They come after the rings, the striker last,
  // so that they lie on top.
  if (targetPuck && targetPuck->Shown()) {
    draw.Put(targetPuck->Picture(), targetPuck->Position(), 2 * kPuckRadius * targetPuck->Scale(),
             targetPuck->Angle(), targetPuck->Alpha());
  }
  if (striker) draw.DrawStriker(*striker, striker->Display(), 2 * kStrikerRadius);
}

}  // namespace moonshot
