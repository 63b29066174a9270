/*
 * Ties scenery to the match: base colours, a spotlight on a pawn, and skeleton animations with
 * sounds. Each script publishes itself through a static weak Instance, by which code outside the
 * theme can reach it. Timed effects run as routines, while the animations of the park and glitch
 * themes go through PropAnimation, which can also be played by function keys. Instance is set in
 * OnCreate() or OnStart(), so it must not be counted on earlier.
 */
#include "match_ui/themes/match_scripts.h"

#include <QDebug>

#include "engine/device.h"
#include "game/board/pawn.h"
#include "match_ui/animation/skeleton_players.h"

namespace {

constexpr double kSpotlightSeconds = 3;
// Where the mask and effect wait between spotlights.
constexpr QPointF kParked(750, -750);
constexpr double kFirstTrain = 60, kFirstRollerCoster = 90;

// Lets an artist see an animation without waiting for its occasion.
void PlayOnKey(QObject* owner, Qt::Key key, PropAnimation animation) {
  // The lambda holds its own copy of `animation`, so the caller's object need not outlive the
  // subscription. Modifier keys are ignored.
  Device::KeyPressed.Subscribe(owner, [=](QKeyCombination pressed) {
    if (pressed.key() == key) animation.Play();
  });
}

}  // namespace

BattlegroundBoardSetup::BattlegroundBoardSetup(const SceneValues& values)
    : ThemeScript(values),
      basesSprites_(values.Props("basesSprites")),
      basesColors_(values.Texts("basesColors")) {}

void BattlegroundBoardSetup::OnCreate() {
  Instance = this;
  Init(0);
}

// Turns the colours round so that screen position 0 gets the local player's. With four bases and
// index 2, positions 0 to 3 get colours 2, 3, 0 and 1. The index must not be negative, as the sum
// is unsigned.
void BattlegroundBoardSetup::Init(int localPlayerBaseIndex) {
  // The shorter list sets the count. If it is empty the loop never runs, so there is no division
  // by zero.
  const size_t count = std::min(basesSprites_.size(), basesColors_.size());
  for (size_t i = 0; i < count; ++i) {
    basesSprites_[i]->skeleton()->SetRig(basesColors_[(localPlayerBaseIndex + i) % count]);
  }
}

NeonScript::NeonScript(const SceneValues& values)
    : ThemeScript(values),
      mask_(values.Required("mask")),
      animations_(values.Props("animations")) {}

void NeonScript::StartAnimation(Pawn* pawn, int BaseIndex, double delay) {
  // An index without an animation is skipped quietly. std::ssize keeps the comparison signed.
  if (BaseIndex >= 0 && BaseIndex < std::ssize(animations_)) {
    Start(Shine(pawn, animations_[BaseIndex], delay));
  }
}

// The pawn is held weakly because it can be destroyed during the delay.
Routine NeonScript::Shine(Weak<Pawn> pawn, Prop* effect, double delay) {
  co_await Seconds(delay);
  if (!pawn) co_return;  // The table was rebuilt meanwhile.
  for (Prop* prop : {mask_, effect}) {
    prop->set_home(pawn->position());
    prop->SetTrigger("Mask");
  }
  co_await Seconds(kSpotlightSeconds);
  for (Prop* prop : {mask_, effect}) {
    prop->set_home(kParked);
    prop->skeleton()->Clear();
  }
}

PropAnimation::PropAnimation(const SceneValues& values, const QString& key) {
  const std::vector<QString> names = values.Texts(key);
  // `skeleton_` stays null here, which turns Play() into a no-op.
  if (names.size() < 2) {
    qWarning() << values.source.script << "lacks its animation" << key;
    return;
  }
  skeleton_ = values.Required(key)->skeleton();
  name_ = names[1];
  // Names from the third on are sound clips; with just two names the list is empty.
  skeleton_->Add<SpineAnimationSoundHandler>(skeleton_,
                                             std::vector(names.begin() + 2, names.end()));
}

void PropAnimation::Play() const {
  if (skeleton_) skeleton_->Play(1, name_);
}

ThemeParkBoard::ThemeParkBoard(const SceneValues& values)
    : ThemeScript(values),
      board_(values, "BoardAnimation"),
      train_(values, "Train"),
      rollerCoster_(values, "RollerCoster"),
      trainDelay_(values.Number("TrainDelay")),
      rollerCosterDelay_(values.Number("RollerCosterDelay")) {}

void ThemeParkBoard::OnStart() {
  Instance = this;
  Start(Ride(train_, kFirstTrain, trainDelay_));
  Start(Ride(rollerCoster_, kFirstRollerCoster, rollerCosterDelay_));
  PlayOnKey(this, Qt::Key_F1, board_);
  PlayOnKey(this, Qt::Key_F2, train_);
  PlayOnKey(this, Qt::Key_F3, rollerCoster_);
}

// `ride` is taken by value so that it lives in the endless routine. Play() doesn't wait, so
// `between` counts from one start to the next: 60 and then 45 give rides at 60, 105 and 150
// seconds.
Routine ThemeParkBoard::Ride(PropAnimation ride, double first, double between) {
  for (co_await Seconds(first);; co_await Seconds(between)) ride.Play();
}

GlitchBoard::GlitchBoard(const SceneValues& values)
    : ThemeScript(values),
      celebration_(values, "Celebration"),
      kill_(values, "Kill"),
      newStone_(values, "NewStone") {}

void GlitchBoard::OnStart() {
  Instance = this;
  PlayOnKey(this, Qt::Key_F2, kill_);
  PlayOnKey(this, Qt::Key_F3, newStone_);
  PlayOnKey(this, Qt::Key_F4, celebration_);
}

// The names under which templates ask for these scripts.
ScriptTable MatchScripts() {
  return {{"BattlegroundBoardSetup", Attach<BattlegroundBoardSetup>},
          {"NeonScript", Attach<NeonScript>},
          {"ThemeParkBoard", Attach<ThemeParkBoard>},
          {"GlitchBoard", Attach<GlitchBoard>}};
}
