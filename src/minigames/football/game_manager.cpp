/*
 * Runs football as a chain of timed turns. StartAnimation shows the goal and, after a delay,
 * BeginTurn brings the ball in, lays out the bumpers and resets the clock, which runs down once
 * the ball is struck. Bumper hits gather in currentScore. Either a goal, which moves them into
 * totalScore, or the clock running out leads to EndTurn, which starts the next turn or ends the
 * game. The striked flag guards both ways, so whichever comes first settles the turn.
 */
#include "minigames/football/game_manager.h"

#include "engine/clock.h"
#include "engine/random.h"
#include "framework/library/extensions.h"
#include "minigames/flick/flick_rules.h"
#include "minigames/flick/score_effect_player.h"
#include "minigames/flick/table_drawing.h"

namespace football {
namespace {

constexpr float kBallRadius = 1.1f;
constexpr float kBumperRadius = 1.3f;
constexpr float kHalfWidth = 12.5f;
constexpr float kHalfHeight = 22;
constexpr float kBaseZ = -17;
constexpr QVector3D kGoalAt{0, 0, 20.6f};

using gameplay::PuckType;
using Move = Puck::MovementType;

// The rails, and the goal's posts.
void AddWalls(PhysicsWorld& world) {
  gameplay::AddTableWalls(world, kHalfWidth, kHalfHeight, 0.7f);
  // The posts' inner faces stand at x = 4.45 either way, just outside the goal sensor's half width
  // of 4.2, so the ball has to pass between them to score from the front.
  for (const float x : {-4.9f, 4.9f}) {
    world.Add({.kind = BodySpec::Kind::Static,
               .layer = PhysicsLayer::Wall,
               .position = {x, kGoalAt.z() + 0.4f},
               .half_size = {0.45f, 1.1f},
               .restitution = 0.7f});
  }
}

// Harder with each shot: more bumpers, then moving ones, and less time.
std::vector<GameManager::PuckDistributionDifficulty> Difficulties() {
  // ShowPucks indexes this list by the shots already taken, so the order of entries is the order
  // of difficulty. Each entry holds a name, the time for the shot and the layouts to draw from.
  return {
      {"open",
       10,
       {{{{0, 0, 6}, PuckType::Black}},
        {{{-4, 0, 7}, PuckType::White}, {{4, 0, 3}, PuckType::Black}}}},
      {"triangle",
       10,
       {{{{-5, 0, 2}, PuckType::Black}, {{5, 0, 2}, PuckType::Black}, {{0, 0, 10}, PuckType::Red}},
        {{{0, 0, 4}, PuckType::White},
         {{-6, 0, 10}, PuckType::Black},
         {{6, 0, 10}, PuckType::Black}}}},
      {"sweeper",
       9,
       {{{{0, 0, 8}, PuckType::Black, Move::LEFT_RIGHT},
         {{-6, 0, -2}, PuckType::White},
         {{6, 0, -2}, PuckType::White}},
        {{{0, 0, 13}, PuckType::Red, Move::RIGHT_LEFT},
         {{-4, 0, 4}, PuckType::Black},
         {{4, 0, 4}, PuckType::Black}}}},
      {"wall",
       8,
       {{{{0, 0, 14}, PuckType::Red},
         {{-4.5f, 0, 8}, PuckType::Black},
         {{4.5f, 0, 8}, PuckType::Black},
         {{0, 0, 2}, PuckType::White, Move::LEFT_RIGHT}},
        {{{-7, 0, 12}, PuckType::White, Move::UP_DOWN},
         {{7, 0, 12}, PuckType::White, Move::DOWN_UP},
         {{0, 0, 7}, PuckType::Black},
         {{0, 0, 15}, PuckType::Red}}}},
      {"keeper",
       8,
       {{{{0, 0, 16}, PuckType::Red, Move::LEFT_RIGHT},
         {{-6, 0, 9}, PuckType::Black},
         {{6, 0, 9}, PuckType::Black},
         {{-3, 0, 2}, PuckType::White},
         {{3, 0, 2}, PuckType::White}}}},
  };
}

}  // namespace

GameUI::GameUI(gameplay::FlickGame& game) : FlickGameUI(game) {
  showsTimer = true;
  showsCurrentScore = true;
}

GameManager::GameManager() : FlickGameManager("football") {
  setObjectName("FootballGame");
  sounds->strikerEnter = gameplay::LoadClips("minigames/flick/striker_enter", 2);
  sounds->strikerWallHit = gameplay::LoadClips("minigames/flick/striker_wall", 2);
  sounds->strikerPuckHit = {Sound::Load("minigames/football/bumper")};
  goalClip = Sound::Load("minigames/football/goal");
  whistleClip = Sound::Load("minigames/football/whistle");
  cheerClip = Sound::Load("minigames/football/cheer");
  endClip = Sound::Load("minigames/football/end");
  // The whole pitch is in view at either zoom: following the striker down would only push the
  // goal up under the score, so the camera stays about the middle on a turn and looks ahead to
  // the goal after a kick.
  cameraController->minPosition = {0, 0, -0.5f};
  cameraController->maxPosition = {0, 0, 6};
  board->spawnPoints = {{{0, 0, kBaseZ}, 0}};
  board->slidersPoints = {{{0, 0, kBaseZ}, 0}};
  goal = Add<Goal>(*physics, kGoalAt, QVector2D(4.2f, 1));
  goalParticleSystem = Add<ParticleEmitter>("minigames/football/goal_burst");
  // The streamers hang under the burst so that PlayWithChildren sets both off and DrawTable finds
  // them among its children.
  goalParticleSystem->Add<ParticleEmitter>("minigames/football/goal_streamers");
  gameUI = Add<GameUI>(static_cast<gameplay::FlickGame&>(*this));
  SetDisplay(gameUI);
  pucksParent = Add<Component>();
  puckVariants = Difficulties();
  strikerStats.Display = "minigames/football/ball";
  AddWalls(*physics);
}

void GameManager::BeginGame() {
  // Needs InitElements to have run, since the ball it subscribes to is made there.
  goal->OnGoalScored.Subscribe(this, [this] { Goal_OnGoalScored(); });
  striker->OnBumperHit.Subscribe(this, [this](int score) { Striker_OnBumperHit(score); });
  StartAnimation(1.5);
}

void GameManager::InitElements() {
  const QVector3D spawn = board->GetSpawnPointForPlayer(0).position;
  striker = Add<Striker>(*physics, kBallRadius, kBallRadius * 2);
  // Ten times the spawn point is z = -170, far beyond the pitch's edge at -22, so the ball waits
  // out of play until BeginTurn calls Enter with the real point.
  striker->SetPosition(spawn * 10);
  striker->Init(true, strikerStats);
  striker->contactParticles = striker->Add<ParticleEmitter>("minigames/football/bumper_spark");
  const gameplay::BoardPoint& place = board->GetSliderPositionForPlayer(0);
  slider =
      Add<gameplay::StrikerSlider>(*physics, place.position, QVector2D(kHalfWidth - 1.5f, 1.3f));
  // The knob may run 10 units either way (12.5 - 2.5). A ball of radius 1.1 then reaches 11.1 and
  // stays clear of the rail at 12.5.
  slider->lowLimit = place.position - QVector3D(kHalfWidth - 2.5f, 0, 0);
  slider->highLimit = place.position + QVector3D(kHalfWidth - 2.5f, 0, 0);
  slider->Init(true, gameplay::SliderType::X, strikerStats);
}

// Shared by the first turn, the turns after it and the extra shots, which differ only in the
// delay. The camera looks at the goal until BeginTurn hands it to the ball.
void GameManager::StartAnimation(double delay) {
  cameraController->SetShouldZoomIn(false);
  cameraController->SetShouldOffset(false);
  cameraController->SetFollowTarget(goal);
  turn_ = After(delay, [this] { BeginTurn(); });
}

void GameManager::BeginTurn() {
  striker->Enter(board->GetSpawnPointForPlayer(0).position, nullptr, 0);
  slider->Toggle(true);
  // Undoes the stop from the previous turn. Without it the ball would keep 25 times its damping
  // and ignore bumpers. On the first turn it does nothing.
  striker->ResumeStriker();
  cameraController->SetShouldZoomIn(true);
  cameraController->SetShouldOffset(true);
  cameraController->SetFollowTarget(striker);
  ShowPucks();
  // Has to follow ShowPucks, which picks the configuration for this shot.
  time = currentPucksConfig->maxTime;
  gameUI->SetAvailableShots(availableShots);
  gameUI->ShowOverlayText(availableShots == 1 ? GameUI::OverlayTextType::LastShot
                                              : GameUI::OverlayTextType::Shoot);
  Play(whistleClip, 1);
}

void GameManager::ShowPucks() {
  // The old layout is replaced within this same call, so Update and DrawTable don't meet a
  // destroyed parent.
  if (currentPuckVariant) currentPuckVariant->Destroy();
  const int taken = startingShots - availableShots;
  // With five entries, no shots taken gives "open", two give "sweeper", and four or more stay on
  // "keeper". The pointer leads into puckVariants, so that vector must not be changed while a turn
  // uses it.
  currentPucksConfig = &puckVariants[std::clamp(taken, 0, int(puckVariants.size()) - 1)];
  const auto& variants = currentPucksConfig->variants;
  currentPuckVariant = pucksParent->Add<Component>();
  // An empty parent is left behind in this case, and the loops over its children simply do
  // nothing.
  if (variants.empty()) return;
  const BumperLayout& layout = variants[Random::Shared().Range(0, int(variants.size()))];
  for (const BumperPlacement& bumper : layout) {
    currentPuckVariant->Add<Puck>(*physics, kBumperRadius, bumper.type, bumper.position,
                                  bumper.movement);
  }
}

void GameManager::OnInputUpdated(gameplay::InputTarget target, QVector3D start, QVector3D current) {
  if (target == gameplay::InputTarget::Slider) {
    // The ball follows the slider only while it is in its base, so dragging can't move it once it
    // has been shot.
    if (striker->IsInBase()) striker->UpdateSlider(*slider, current);
    if (slider->IsEnabled()) slider->UpdateInput(current);
  } else if (target == gameplay::InputTarget::Striker && striker->IsInBase()) {
    striker->UpdateInput(start, current);
  }
}

void GameManager::OnInputEnded(gameplay::InputTarget target, QVector3D start, QVector3D current) {
  // TakeShot decides whether the release counts as a shot. If it doesn't, the slider stays on and
  // the player can aim again.
  if (target == gameplay::InputTarget::Striker && TakeShot(*striker, start, current)) {
    slider->Toggle(false);
  }
}

void GameManager::FixedUpdate() {
  // The clock stands still until the ball is struck, so aiming costs no time.
  if (striked) time -= float(Clock::kFixedStep);
  // More than five frames must pass after the strike before the clock may end the turn. EndTurn
  // clears striked, so this fires once a turn.
  if (Clock::Frame() - lastStrikeFrame > 5 && striked && time <= 0) {
    EndTurn();
    // After the last shot EndTurn has already played the end sound, so the whistle is kept for
    // when another turn follows.
    if (availableShots >= 1) Play(whistleClip, 1);
  }
  // The last step can take the time below zero, so the shown value is clamped; before the first
  // layout it is 0.
  gameUI->SetTime(currentPucksConfig ? std::clamp(time, 0.0f, currentPucksConfig->maxTime) : 0);
}

void GameManager::Update() {
  QVariantList popups;
  const QSizeF view = gameUI->ViewSize();
  if (currentPuckVariant) {
    for (Component* child : currentPuckVariant->Children()) {
      // The plain cast relies on ShowPucks putting nothing but bumpers under this parent, and
      // DrawTable relies on the same rule.
      auto* bumper = static_cast<Puck*>(child);
      if (!bumper->ScoreTextShown()) continue;
      const QPointF at = cameraController->ToView(
          bumper->Position() + QVector3D(0, 0, kBumperRadius + bumper->ScoreRise()), view);
      // The text stays opaque until it has risen 1.4 units, then fades to 0.4 at its full rise of
      // 2.
      popups.push_back(QVariantMap{{"x", at.x()},
                                   {"y", at.y()},
                                   {"text", bumper->ScoreText()},
                                   {"color", bumper->ScoreColor()},
                                   {"scale", 1},
                                   {"opacity", 1 - std::max(0.0f, bumper->ScoreRise() - 1.4f)}});
    }
  }
  if (popups != gameUI->popups()) gameUI->set_popups(popups);
}

void GameManager::Striker_OnBumperHit(int score) {
  if (!striked) return;
  currentScore += score;
  gameUI->SetCurrentScore(currentScore);
  // The next cheer is measured from the score that set off the last one, not from multiples of
  // 200: a cheer at 250 puts the next above 450.
  if (currentScore > lastScoreCheer + 200) {
    lastScoreCheer = currentScore;
    Play(cheerClip, 0.75f);
  }
}

void GameManager::Goal_OnGoalScored() {
  // EndTurn clears the flag, so a ball that enters the sensor again can't bank the same shot
  // twice.
  if (!striked) return;
  cameraController->SetShouldZoomIn(false);
  cameraController->SetShouldOffset(false);
  cameraController->SetFollowTarget(goal);
  if (goalParticleSystem) gameplay::PlayWithChildren(*goalParticleSystem);
  goals += 1;
  // Banking must come before EndTurn, which sets currentScore to zero. Hits of 10, 25 and 50 add
  // 85 here.
  totalScore += currentScore;
  gameUI->SetGoals(goals);
  gameUI->SetTotalScore(totalScore);
  EndTurn();
  Play(goalClip, 1);
}

// Reached from a goal and from the clock. Points that no goal has banked are lost here.
void GameManager::EndTurn() {
  if (!striked) return;
  striker->StopStriker();
  currentScore = 0;
  lastScoreCheer = 0;
  striked = false;
  gameUI->SetCurrentScore(0);
  if (gameplay::FlickRules::OutOfShots(availableShots, extraShotsClaimed)) {
    EndMiniGame();
  } else {
    StartAnimation(3);
  }
}

void GameManager::EndMiniGame() {
  cameraController->SetFollowTarget(nullptr);
  FlickGameManager::EndMiniGame();
  Play(endClip, 1);
}

void GameManager::Play(const AudioClip& clip, float volume) {
  // Stays silent when no sound manager exists.
  if (auto* manager = gameplay::GameSfxManager::Instance()) manager->PlayClip(clip, volume);
}

void GameManager::OnDestroy() {
  FlickGameManager::OnDestroy();
  goal->OnGoalScored.Unsubscribe(this);
  // The ball is missing if the game goes before InitElements ran, while the goal exists from the
  // constructor on.
  if (striker) striker->OnBumperHit.Unsubscribe(this);
}

void GameManager::DrawTable(std::vector<Sprite>& sprites, QSizeF view) const {
  gameplay::TableDrawing draw(sprites, *cameraController, view);
  // 10.4 by 4.16 keeps the picture's 100 by 40 shape.
  draw.Put("minigames/football/goal", kGoalAt + QVector3D(0, 0, 0.6f), 10.4, 0, 1, 4.16, 0xffffffff,
           {100, 40});
  if (slider) {
    draw.Put("minigames/flick/slider_track", slider->Position(), 2 * (kHalfWidth - 2.5f) + 2, 0,
             0.8 * slider->trackAlpha, 1.1, 0xffffffff, {100, 20});
  }
  if (currentPuckVariant) {
    for (Component* child : currentPuckVariant->Children()) {
      const auto* bumper = static_cast<const Puck*>(child);
      // The glow stays at the bumper's true position, twice its width, while the picture recoils
      // on its own.
      draw.Put("minigames/football/bumper_glow", bumper->Position(), 4 * kBumperRadius, 0,
               bumper->GlowAlpha());
      draw.Put(bumper->BumperPicture(), bumper->GraphicPosition(), 2 * kBumperRadius);
    }
  }
  if (!striker) return;
  const auto& path = striker->Path();
  constexpr int kTrails = 3;
  for (int i = 0; i < kTrails; ++i) {
    if (!striker->TrailShown(i, kTrails)) continue;
    // Runs from the oldest position to the newest and leaves out step 0, where the ball itself is
    // drawn. With 12 positions the fade goes from about 0.08 at step 11 to 0.92 at step 1,
    // shrinking and thinning the tail. An empty path starts at -1 and draws nothing.
    for (int step = int(path.size()) - 1; step > 0; --step) {
      const double fade = 1 - double(step) / double(path.size());
      draw.Put("minigames/football/trail", path[step], 2 * kBallRadius * (0.8 + 0.3 * i) * fade, 0,
               0.35 * fade);
    }
  }
  // The knob cradles the ball while it can slide.
  if (slider && slider->knobShown) {
    draw.Put("minigames/flick/slider_knob", slider->Position() + slider->knobPosition,
             2 * kBallRadius + 0.9, 0, 0.85);
  }
  draw.DrawStriker(*striker, striker->Display(), 2 * kBallRadius);
  if (striker->contactParticles)
    draw.Particles(*striker->contactParticles, striker->contactParticlesAt);
  if (goalParticleSystem) {
    draw.Particles(*goalParticleSystem, kGoalAt);
    for (Component* child : goalParticleSystem->Children()) {
      if (auto* streamers = qobject_cast<ParticleEmitter*>(child))
        draw.Particles(*streamers, kGoalAt);
    }
  }
}

}  // namespace football
