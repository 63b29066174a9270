// Scenery that moves by itself.

#include "match_ui/animation/fade_animation.h"
#include "match_ui/animation/reflection.h"
#include "match_ui/themes/theme_script.h"

namespace {

// Leans a prop by chance, as far as one limit and then as far as the other, for ever.
class Swaying : public ThemeScript {
 protected:
  // The order of the limits matters: the first lean goes towards max, the next towards min.
  Swaying(const SceneValues& values, QVector3D max, QVector3D min, double seconds)
      : ThemeScript(values), self_(values.Self()), limits_{max, min}, seconds_(seconds) {}

 private:
  void OnStart() override { Start(Sway()); }

  Routine Sway() {
    for (;;) {
      for (const QVector3D& limit : limits_) {
        QVector3D lean;
        // Each axis draws its own share between 0 and the limit, so the prop never leans beyond
        // it. With a limit of {25, 25, 0}, x and y land anywhere from 0 to 25 and z stays at 0.
        for (int axis = 0; axis < 3; ++axis) lean[axis] = float(Uniform(0, limit[axis]));
        // Waiting for the tween is what paces the endless loop; without it the loop would never
        // give the frame back.
        co_await Tween::To(self_->angles_property(), lean, seconds_);
      }
    }
  }

  Prop* self_;
  QVector3D limits_[2];
  double seconds_;
};

class GrassAnimation : public Swaying {
 public:
  // The template may override both limits and the time. By default the grass leans up to 25
  // degrees on two axes, 3 seconds each way.
  explicit GrassAnimation(const SceneValues& values)
      : Swaying(values, values.Vector("max", {25, 25, 0}), values.Vector("min", {-25, -25, 0}),
                values.Number("time", 3)) {}
};

class FloatingChains : public Swaying {
 public:
  // The second limit is zero, so every other lean brings the chains back to rest, and they swing
  // to one side only.
  explicit FloatingChains(const SceneValues& values)
      : Swaying(values,
                QVector3D(values.Number("xMax"), values.Number("yMax"), values.Number("zMax")), {},
                3) {}
};

// Two rocks that close in on one corner of their course, and turn to the other before they arrive.
class FloatingRocks : public ThemeScript {
 public:
  explicit FloatingRocks(const SceneValues& values)
      : ThemeScript(values), self_(values.Self()), rock2_(values.Required("rock2")) {}

 private:
  static constexpr double kLeg = 8.5;

  void Update() override {
    // The whole number of legs gone by decides the goal: at 10 seconds it is 1, odd, so the rocks
    // head back; at 20 seconds it is 2, and they head out again.
    const bool returning = int(time_ / kLeg) % 2 == 1;
    time_ += Clock::DeltaTime();
    Approach(self_, returning ? QPointF(-35.19, 4.52) : QPointF(-36.38, 4.869998));
    Approach(rock2_, returning ? QPointF(-13.85, -2.95) : QPointF(-15.22, -2.09));
  }

  static void Approach(Prop* rock, QPointF goal) {
    // Moves by a share of the distance that is left, not by a fixed step, so a rock slows down as
    // it nears the goal. In one leg of 8.5 seconds it covers about 63 percent of the way, which is
    // why it turns before arriving.
    rock->set_position(Lerp(rock->position(), goal, Clock::DeltaTime() / kLeg));
  }

  Prop *self_, *rock2_;
  double time_ = 0;
};

class FloatingEarth : public ThemeScript {
 public:
  explicit FloatingEarth(const SceneValues& values) : ThemeScript(values), self_(values.Self()) {}

 private:
  void OnStart() override { Start(Float()); }

  // Both ends are fixed heights, 24 units apart, so the prop moves at 8 units a second once it is
  // under way. Only the first rise starts from the height in the template and may be slower or
  // faster.
  Routine Float() {
    for (;;) {
      co_await Tween::To(self_->y_property(), -6, 3).Easing(Ease::Linear);
      co_await Tween::To(self_->y_property(), -30, 3).Easing(Ease::Linear);
    }
  }

  Prop* self_;
};

class CloudAnimation : public ThemeScript {
 public:
  explicit CloudAnimation(const SceneValues& values)
      : ThemeScript(values), clouds_(values.Props("clouds")) {}

 private:
  static constexpr double kGone = -12.5, kEntry = 15, kWind = -0.1;

  void Update() override {
    for (Prop* cloud : clouds_) {
      // A cloud past the left limit jumps to the entry point instead of drifting in that frame.
      // The course of 27.5 units at 0.1 a second takes 275 seconds, whatever the frame rate.
      cloud->set_x(cloud->x() < kGone ? kEntry : cloud->x() + kWind * Clock::DeltaTime());
    }
  }

  std::vector<Prop*> clouds_;
};

class RotateSprite : public ThemeScript {
 public:
  explicit RotateSprite(const SceneValues& values)
      : ThemeScript(values), self_(values.Self()), speed_(values.Number("Speed", 2.5)) {}

 private:
  static constexpr double kDegreesPerSpeed = 30;

  void Update() override {
    // The default speed of 2.5 gives 75 degrees a second, a full turn in 4.8 seconds. The
    // remainder by 360 keeps the angle from growing without end, and the x and y angles are set to
    // 0.
    const double turned = self_->angles().z() + speed_ * kDegreesPerSpeed * Clock::DeltaTime();
    self_->set_angles({0, 0, float(std::fmod(turned, 360))});
  }

  Prop* self_;
  double speed_;
};

// Two arrows that spring up and then hover.
class ArrowEffect : public ThemeScript {
 public:
  explicit ArrowEffect(const SceneValues& values)
      : ThemeScript(values),
        self_(values.Self()),
        arrow1_(values.Required("arrow1")),
        arrow2_(values.Required("arrow2")) {}

 private:
  // Tied to enabling and not to the start, so the arrows spring up from zero on each enabling.
  void OnEnable() override { Start(Up()); }

  Routine Up() {
    FadeAnimation::SetFade(self_, 1);
    arrow1_->set_position({});
    arrow2_->set_position({});
    // Not awaited, so both arrows rise together. The wait is on the second, which takes 0.4
    // seconds against 0.3, so the first has arrived before the hovering begins.
    Tween::To(arrow1_->y_property(), 1.25, 0.3);
    co_await Tween::To(arrow2_->y_property(), 1, 0.4);
    for (;;) {
      co_await Hover(1.1, 0.9);
      co_await Hover(1.25, 1);
    }
  }

  // Starts both arrows and returns the longer tween, 1.5 seconds against 1.3, so that waiting for
  // it covers both. If the first became the longer one, the next hover would begin while it still
  // moved.
  Tween Hover(double first, double second) {
    Tween::To(arrow1_->y_property(), first, 1.3);
    return Tween::To(arrow2_->y_property(), second, 1.5).Easing(Ease::InOutSine);
  }

  Prop *self_, *arrow1_, *arrow2_;
};

// Keeps the two stands at the edges of the screen, also when the window changes its shape.
class FootBallBorderScript : public ThemeScript {
 public:
  explicit FootBallBorderScript(const SceneValues& values)
      : ThemeScript(values), left_(values.Required("Left")), right_(values.Required("Right")) {}

 private:
  void Update() override {
    const double middle = theme_.screen.center().x() / right_->unit();
    // Half the screen's width plus an eleventh of it, turned from board units into the prop's own.
    // With a width of 22 and a unit of 1 that is 13, and the stands sit 12.4 to either side of the
    // middle.
    const double beyond_edge = theme_.screen.width() * (0.5 + 1.0 / 11) / right_->unit();
    left_->set_x(middle - beyond_edge + 0.6);
    right_->set_x(middle + beyond_edge - 0.6);
  }

  Prop *left_, *right_;
};

// A function and not a class, because Reflection is a component of its own that is added to the
// theme directly. The sparkle prop may be absent.
void AttachReflection(const SceneValues& values) {
  values.theme.Add<Reflection>(values.Self(), QPointF(values.Number("x"), values.Number("y")),
                               values.Number("animTime", 1), values.Optional("sparkle"));
}

}  // namespace

// The keys are the script names that are matched to the code above, so renaming one breaks the
// themes that use it. OneProp maps to the plain base class: the name is known, but it brings none
// of the motion defined here.
ScriptTable DriftingScripts() {
  return {{"GrassAnimation", Attach<GrassAnimation>},
          {"FloatingChains", Attach<FloatingChains>},
          {"FloatingRocks", Attach<FloatingRocks>},
          {"FloatingEarth", Attach<FloatingEarth>},
          {"CloudAnimation", Attach<CloudAnimation>},
          {"RotateSprite", Attach<RotateSprite>},
          {"ArrowEffect", Attach<ArrowEffect>},
          {"FootBallBorderScript", Attach<FootBallBorderScript>},
          {"Reflection", AttachReflection},
          {"OneProp", Attach<ThemeScript>}};
}
