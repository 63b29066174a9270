// Scenery that answers a tap.

#include <numeric>

#include "app/audio_manager.h"
#include "match_ui/animation/fade_animation.h"
#include "match_ui/animation/skeleton_players.h"
#include "match_ui/themes/theme_script.h"

namespace {

const QString kNextAnimation = "NextAnimation";

// Whatever is tapped shakes and the coffee rises in its cup, to sink again a little later.
class NormalTheme : public ThemeScript {
 public:
  explicit NormalTheme(const SceneValues& values)
      : ThemeScript(values),
        fill_(values.Required("finjanFill")),
        full_(values.Number("targetPos")) {
    // Listens to Tapped directly, since any prop counts here, and so does a tap that hits none.
    theme_.Tapped.Subscribe(this, [this](Prop* hit) { React(hit); });
  }

 private:
  // The level towards which the coffee sinks.
  static constexpr double kEmpty = -0.08;

  void React(Prop* hit) {
    // Comes before the null check, so a tap on nothing also sets the sinking going. Further taps
    // within the three seconds don't put it off.
    if (!sinking_) sinking_ = After(3, [this] { FillHalfwayTo(kEmpty); });
    if (!hit) return;
    // Position and rotation are separate properties, so both shakes run together.
    hit->ShakePosition({0.75, 0.15, 10});
    hit->ShakeRotation({0.75, 15, 10});
    FillHalfwayTo(full_);
  }

  // Goes half of the remaining way, so neither end is quite reached. From -0.08 towards 0.12 the
  // first tap aims at 0.02 and the next, once settled, at 0.07; sinking from there aims at -0.005.
  void FillHalfwayTo(double level) {
    Tween::To(fill_->y_property(), std::midpoint(fill_->y(), level), 2);
  }

  Prop* fill_;
  double full_;
  RoutineHandle sinking_;
};

class MasbahaRotation : public ThemeScript {
 public:
  explicit MasbahaRotation(const SceneValues& values) : ThemeScript(values) {
    Prop* beads = values.Self();
    // Has no guard, as ShakeRotation() ends the running shake and starts again from rest.
    OnTap(beads, [beads] { beads->ShakeRotation({0.5, 1, 0, Tween::Fading::None}); });
  }
};

class CushionAnimation : public ThemeScript {
 public:
  explicit CushionAnimation(const SceneValues& values) : ThemeScript(values) {
    Prop* cushion = values.Self();
    // The animation carries the prop's own name, so renaming the prop in its template changes what
    // is played.
    OnTap(cushion, [cushion] { cushion->skeleton()->Play(0, cushion->objectName()); });
  }
};

class AnimateTrees : public ThemeScript {
 public:
  explicit AnimateTrees(const SceneValues& values) : ThemeScript(values) {
    OnTap(values.Self(), [this, tree = values.Self()] {
      // Without this check each tap would cut the running shake short and begin a new one.
      if (!shaking_.IsActive()) shaking_ = tree->ShakePosition({0.5, 0.35, 20});
    });
  }

 private:
  Tween shaking_;
};

class ShakeEggs : public ThemeScript {
 public:
  // Direct children only, so props nested deeper neither shake nor answer taps.
  explicit ShakeEggs(const SceneValues& values)
      : ThemeScript(values), eggs_(values.Self()->findChildren<Prop*>(Qt::FindDirectChildrenOnly)) {
    for (Prop* egg : eggs_) OnTap(egg, [this] { Shake(); });
  }

 private:
  void Shake() {
    if (shaking_.IsActive()) return;
    for (Prop* egg : eggs_) {
      // Only the last egg's tween is kept. All of them last half a second, so it can speak for the
      // whole group in the check above.
      shaking_ = egg->ShakeRotation({0.5, Uniform(1.5, 3.5), Whole(10, 24), Tween::Fading::None});
    }
  }

  QList<Prop*> eggs_;
  Tween shaking_;
};

// Props that go on to their next animation when tapped.
class Animators : public ThemeScript {
 protected:
  // Both subclasses only supply the keys of their props. Each prop keeps its own count in
  // SetTrigger(), so they advance independently.
  Animators(const SceneValues& values, const QStringList& keys) : ThemeScript(values) {
    for (const QString& key : keys) {
      Prop* prop = values.Required(key);
      OnTap(prop, [prop] { prop->SetTrigger(kNextAnimation); });
    }
  }
};

class CandyTheme : public Animators {
 public:
  explicit CandyTheme(const SceneValues& values)
      : Animators(values, {"EggAnimator", "PinkBearAnimator"}) {}
};

class QuibTheme : public Animators {
 public:
  explicit QuibTheme(const SceneValues& values)
      : Animators(values, {"PlantAnimator", "SkullAnimator"}) {}
};

// A lizard that runs off and comes back, and a skull whose eyes go out and light up by turns.
class DesertScript : public ThemeScript {
 public:
  explicit DesertScript(const SceneValues& values)
      : ThemeScript(values),
        lizard_(values.Required("Lizard")),
        fade_out_after_(values.Number("fadeOutTimer")),
        fade_in_after_(values.Number("fadeInTimer")) {
    OnTap(lizard_, [this] {
      if (!away_) away_ = Start(RunOff());
    });
    Prop* skull = values.Required("Scull");
    OnTap(skull, [this, skull] {
      // The exchange hands back the old value. The flag starts false, so the first tap triggers
      // "Off", the second the next animation, and so on by turns.
      skull->SetTrigger(std::exchange(isSkullOn_, !isSkullOn_) ? kNextAnimation : "Off");
    });
  }

 private:
  static constexpr double kFadeSeconds = 2;

  // The lizard must be fully faded before "Return" is triggered, or the change of animation would
  // show. The last fade isn't awaited, so a tap counts again as soon as the lizard begins to
  // reappear.
  Routine RunOff() {
    lizard_->SetTrigger(kNextAnimation);
    co_await Seconds(fade_out_after_);
    co_await FadeAnimation::Fade(lizard_, 0, kFadeSeconds);
    lizard_->SetTrigger("Return");
    co_await Seconds(fade_in_after_);
    FadeAnimation::Fade(lizard_, 1, kFadeSeconds);
  }

  Prop* lizard_;
  double fade_out_after_, fade_in_after_;
  RoutineHandle away_;
  bool isSkullOn_ = false;
};

// Wiggles for four seconds after its first tap, and for one after each later tap.
class Tentacle : public ThemeScript {
 public:
  explicit Tentacle(const SceneValues& values)
      : ThemeScript(values),
        self_(values.Self()),
        start_(values.Number("startVal")),
        end_(values.Number("endVal")) {
    OnTap(self_, [this] {
      // The exchange gives 4 strokes to the first wiggle and leaves 1 for those that follow.
      if (!shaking_) shaking_ = Start(Wiggle(std::exchange(strokes_, 1)));
    });
  }

 private:
  Routine Wiggle(int strokes) {
    // Even strokes go to `end_`, odd ones to `start_`, one second each. Four strokes finish at the
    // start, so the move after the loop matters only for a single stroke, whose way back runs on
    // after the routine has ended.
    for (int stroke = 0; stroke < strokes; ++stroke) co_await MoveTo(stroke % 2 ? start_ : end_);
    MoveTo(start_);
  }

  Tween MoveTo(double x) { return Tween::To(self_->x_property(), x, 1).Easing(Ease::Linear); }

  Prop* self_;
  double start_, end_;
  int strokes_ = 4;
  RoutineHandle shaking_;
};

// Plays the clip whose number an event of the prop's animations gives.
class AnimationEventPlaySounds : public ThemeScript {
 public:
  explicit AnimationEventPlaySounds(const SceneValues& values)
      : ThemeScript(values), clips_(values.Texts("AudioClips")) {
    // The event's name is read as a clip index. toUInt() gives 0 for a name that isn't a number,
    // which selects the first clip.
    values.Self()->skeleton()->EventReached.Subscribe(
        this, [this](const RigEvent& event) { PlaySound(event.name.toUInt()); });
  }

 private:
  void PlaySound(size_t index) {
    // A number beyond the list plays nothing.
    if (index < clips_.size()) AudioManager::PlaySFX(clips_[index]);
  }

  std::vector<QString> clips_;
};

// A plain function rather than a ThemeScript: the player added to the theme is itself the
// subscriber, and does the work.
void AttachSequencePlayer(const SceneValues& values) {
  Prop* prop = values.Self();
  auto* player = values.theme.Add<RunSpineAnimations>(
      prop->skeleton(), values.Texts("AnimationNames"), values.Texts("AudioClips"));
  player->IsInterruptible = values.Number("IsInterruptible") != 0;
  // Copies the two pointers, so nothing here depends on `values` after the function returns.
  values.theme.Tapped.Subscribe(player, [=](Prop* hit) {
    if (hit == prop) player->Animate();
  });
}

}  // namespace

// Most entries build a class through Attach; the last calls its function directly.
ScriptTable TapScripts() {
  return {{"NormalTheme", Attach<NormalTheme>},
          {"MasbahaRotation", Attach<MasbahaRotation>},
          {"CushionAnimation", Attach<CushionAnimation>},
          {"AnimateTrees", Attach<AnimateTrees>},
          {"ShakeEggs", Attach<ShakeEggs>},
          {"CandyTheme", Attach<CandyTheme>},
          {"QuibTheme", Attach<QuibTheme>},
          {"DesertScript", Attach<DesertScript>},
          {"Tentacle", Attach<Tentacle>},
          {"AnimationEventPlaySounds", Attach<AnimationEventPlaySounds>},
          {"RunSpineAnimations", AttachSequencePlayer}};
}
