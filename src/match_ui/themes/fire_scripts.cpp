// Scenery that smokes and burns.

#include "app/audio_manager.h"
#include "match_ui/themes/theme_script.h"

namespace {

// Three eggs. A tap on any rattles the third, which knocks the other two aslant for a while.
class FireBoard : public ThemeScript {
 public:
  explicit FireBoard(const SceneValues& values)
      : ThemeScript(values),
        egg1_(values.Required("egg1")),
        egg2_(values.Required("egg2")),
        egg3_(values.Required("egg3")) {
    for (Prop* egg : {egg1_, egg2_, egg3_}) OnTap(egg, [this] { Rattle(); });
  }

 private:
  static constexpr double kRattleSeconds = 0.25, kAslantSeconds = 4;
  static constexpr double kEgg1Tilt = 32, kEgg2Tilt = -12;

  // A tap during the quarter-second shake is dropped. A later one shakes again and moves the
  // settling time to four seconds after that tap.
  void Rattle() {
    if (rattling_) return;
    rattling_ = Start(Shake());
    settles_at_ = Clock::Time() + kAslantSeconds;
  }

  // `rest` is read before the first jump, and Rattle() never lets two shakes overlap, so it can't
  // pick up a jolted value. The clock ends the loop, not a frame count.
  Routine Shake() {
    const double rest = egg3_->x();
    for (const double end = Clock::Time() + kRattleSeconds; Clock::Time() < end;) {
      egg3_->set_x(Uniform(6.5, 6.8));
      // Each call covers only part of the way. At 60 frames a second the first egg takes 5/60 of
      // the remainder per frame, so 15 frames bring it to about 23 of its 32 degrees. It keeps
      // that lean until Update() levels it.
      Tilt(kEgg1Tilt, kEgg2Tilt);
      co_await NextFrame();
    }
    egg3_->set_x(rest);
  }

  void Update() override {
    // With `settles_at_` at zero before the first tap, the two eggs are also eased level from the
    // start.
    if (Clock::Time() >= settles_at_) Tilt(0, 0);
  }

  void Tilt(double first, double second) {
    const auto lean = [](Prop* egg, double degrees, double rate) {
      // The cap keeps a long frame from overshooting: 0.3 seconds at rate 5 would give a share of
      // 1.5.
      const double share = std::min(rate * Clock::DeltaTime(), 1.0);
      egg->set_angles(Lerp(egg->angles(), QVector3D(0, 0, float(degrees)), share));
    };
    lean(egg1_, first, 5);
    lean(egg2_, second, 6);
  }

  Prop *egg1_, *egg2_, *egg3_;
  RoutineHandle rattling_;
  double settles_at_ = 0;
};

// A vent that erupts when pressed, smokes, and is then ready again.
class LavaEmission : public ThemeScript {
 public:
  explicit LavaEmission(const SceneValues& values)
      : ThemeScript(values),
        lava_(values.Required("lava")),
        splash_(values.Required("lavaSplash")->emitter()),
        smoke_(values.Required("smoke")->emitter()),
        clip_(values.Text("LavaClip")) {
    OnTap(values.Self(), [this] {
      // Taps are ignored until Erupt() has run through its waits of 0.5, 4.5 and 2.5 seconds.
      if (!eruption_) eruption_ = Start(Erupt());
    });
  }

 private:
  Routine Erupt() {
    AudioManager::PlaySFX(clip_);
    // Not awaited, so the lava is still widening when the splash begins half a second later.
    Tween::To(lava_->scaleX_property(), 0.4970582, 2);
    co_await Seconds(0.5);
    splash_->SetEmitting(true);
    co_await Seconds(4.5);
    splash_->SetEmitting(false);
    smoke_->SetEmitting(true);
    co_await Seconds(2.5);
    smoke_->SetEmitting(false);
    Tween::To(lava_->scaleX_property(), 0.33, 0.1);
  }

  Prop* lava_;
  ParticleEmitter *splash_, *smoke_;
  QString clip_;
  RoutineHandle eruption_;
};

// Swings saturation up and down between two limits, with value moving in step.
class LavaGlow : public ThemeScript {
 public:
  explicit LavaGlow(const SceneValues& values)
      : ThemeScript(values), effect_(values.Self()->recoloring()) {}

 private:
  static constexpr double kDullest = 1.02, kBrightest = 5.13;

  void Update() override {
    // A prop has this effect only if its template asks for recolouring.
    if (!effect_) return;
    const int direction = increase_ ? 1 : -1;
    effect_->set_Saturation(effect_->Saturation() + direction * 0.02);
    effect_->set_Value(effect_->Value() + direction * 0.003);
    // Saturation alone decides when to turn; value has no limit of its own. Steps are per frame:
    // from 1.02 to 5.13 by 0.02 takes about 206 frames, in which value gains about 0.62.
    increase_ = increase_ ? effect_->Saturation() < kBrightest : effect_->Saturation() <= kDullest;
  }

  HSVEffectSprite* effect_;
  bool increase_ = true;
};

class ShootCannon : public ThemeScript {
 public:
  explicit ShootCannon(const SceneValues& values)
      : ThemeScript(values), self_(values.Self()), smoke_(values.Required("smoke")->emitter()) {
    OnTap(self_, [this] {
      if (!shooting_) shooting_ = Start(Shoot());
    });
  }

 private:
  // The final await keeps `shooting_` busy until the cannon is back, so the next shot reads a true
  // rest position.
  Routine Shoot() {
    const QPointF rest = self_->position();
    Tween::To(self_->x_property(), rest.x() + 0.075, 0.5);
    co_await Tween::To(self_->y_property(), rest.y() - 1, 0.35);
    smoke_->SetEmitting(true);
    // Runs beside the routine, so the slow return starts at once while the smoke lasts half a
    // second.
    After(0.5, [this] { smoke_->SetEmitting(false); });
    Tween::To(self_->x_property(), rest.x(), 2).Easing(Ease::Linear);
    co_await Tween::To(self_->y_property(), rest.y(), 2).Easing(Ease::Linear);
  }

  Prop* self_;
  ParticleEmitter* smoke_;
  RoutineHandle shooting_;
};

// A totem that trembles, smokes and glows red when tapped.
class TotemAnim : public ThemeScript {
 public:
  explicit TotemAnim(const SceneValues& values)
      : ThemeScript(values),
        self_(values.Self()),
        glow_(values.Required("glow")),
        smoke_(values.Required("smoke")->emitter()) {
    OnTap(self_, [this] {
      if (!animating_) animating_ = Start(Animate());
    });
  }

 private:
  Routine Animate() {
    self_->ShakePosition({1, 0.1, 4, Tween::Fading::None});
    smoke_->SetEmitting(true);
    co_await Tween::To(glow_->color_property(), glow_->ColorWith(1), 1);
    smoke_->SetEmitting(false);
    // Awaited so that a new tap can't restart the glow while it is still fading.
    co_await Tween::To(glow_->color_property(), glow_->ColorWith(0), 3)
        .Delay(1)
        .Easing(Ease::Linear);
  }

  Prop *self_, *glow_;
  ParticleEmitter* smoke_;
  RoutineHandle animating_;
};

}  // namespace

// AddScript() looks up a template's script name among these keys, so they must match the templates
// exactly.
ScriptTable FireScripts() {
  return {{"FireBoard", Attach<FireBoard>},
          {"LavaEmission", Attach<LavaEmission>},
          {"LavaGlow", Attach<LavaGlow>},
          {"ShootCannon", Attach<ShootCannon>},
          {"TotemAnim", Attach<TotemAnim>}};
}
