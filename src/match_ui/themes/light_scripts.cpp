// Scenery that glows, flickers and stares.

#include "match_ui/animation/fade_animation.h"
#include "match_ui/themes/theme_script.h"

namespace {

// Either prop may be missing from the template, and its effect is then left out.
class GalaxyBoard : public ThemeScript {
 public:
  explicit GalaxyBoard(const SceneValues& values)
      : ThemeScript(values),
        glow_(values.Optional("GlowLayer")),
        particle_(values.Optional("TopRightParticle")) {}

 private:
  void OnStart() override {
    // Two seconds down to nothing and two back, without end.
    if (glow_) FadeAnimation::Fade(glow_, 0, 2).Loops(Tween::kForever, LoopType::Yoyo);
    // The orientation is read once, when the script starts.
    if (particle_) particle_->emitter()->simulationSpeed = BoardTheme::IsPortrait() ? 0.06 : 0.19;
  }

  Prop *glow_, *particle_;
};

// Eyes that open, one time in four, every ten seconds.
class OuijaBoard : public ThemeScript {
 public:
  explicit OuijaBoard(const SceneValues& values)
      : ThemeScript(values),
        eyes_(values.Required("Eyes")),
        candle_(values.Optional("CandleParticle")) {
    const QString clip = values.Text("EyesScarySound");
    // Without a clip name `sound_.clip` stays unset, which OnStart() takes as the sign not to
    // haunt at all.
    if (!clip.isEmpty()) sound_.clip = Sound::Load(clip);
  }

 private:
  static constexpr double kFollow = 0.05;  // Of what is left, every frame.

  void OnStart() override {
    if (!sound_.clip) return;
    if (candle_ && BoardTheme::IsPortrait()) candle_->emitter()->startRotation = 185;
    // Hides the eyes at once; Update() alone would fade them out over many frames.
    eyes_->set_alpha(0);
    Start(Haunt());
  }

  // Closes 5% of the gap each frame: from shut, alpha goes 0.05, 0.0975 and so on, and is about
  // halfway after 14 frames.
  void Update() override { eyes_->set_alpha(std::lerp(eyes_->alpha(), open_ ? 1 : 0, kFollow)); }

  Routine Haunt() {
    for (co_await Seconds(1);; co_await Seconds(10)) {
      // The exchange stores the new state and hands back the old one, so the sound plays only when
      // shut eyes open, not when they stay open for another round.
      const bool was_open = std::exchange(open_, Uniform(0, 1) > 0.75);
      // Read anew each round, so a change of the sound setting is heard from the next round on.
      sound_.SetVolume(SfxSwitch());
      if (open_ && !was_open) sound_.Play();
    }
  }

  Prop *eyes_, *candle_;
  AudioSource sound_;
  bool open_ = false;
};

// A lamp that buzzes whenever it fails, and a searchlight.
class SteamBoard : public ThemeScript {
 public:
  explicit SteamBoard(const SceneValues& values)
      : ThemeScript(values),
        lamp_(values.Required("TopLeftLight")),
        searchlight_(values.Required("BottomRightLight")),
        pipe_(values.Required("Pipe")),
        pipe_in_portrait_(values.Required("PortraitPosition")),
        portrait_aim_(values.Number("RotateToPortrait")),
        landscape_aim_(values.Number("RotateToLnadscape")) {
    buzz_.clip = Sound::Load(values.Text("LightSFX"));
    // The buzz loops all the time; Flicker() only turns its volume up and down.
    buzz_.loop = true;
  }

 private:
  void OnStart() override {
    Start(Flicker());
    buzz_.Play();
    if (BoardTheme::IsPortrait()) {
      // The "PortraitPosition" prop serves as a marker whose home and rotation the pipe takes
      // over.
      pipe_->set_home(pipe_in_portrait_->home());
      pipe_->set_rotation(pipe_in_portrait_->rotation());
    }
    Start(Sweep(BoardTheme::IsPortrait() ? portrait_aim_ : landscape_aim_));
  }

  // Each round is an even draw, so the same state can come twice running. Lit rounds last 2
  // seconds on average and dark ones 0.2, which leaves the lamp lit about ten elevenths of the
  // time.
  Routine Flicker() {
    for (;;) {
      const bool on = Uniform(0, 1) > 0.5;
      lamp_->set_alpha(on ? 1 : 0);
      buzz_.SetVolume(on ? 0 : 0.1f * SfxSwitch());
      co_await Seconds(on ? Uniform(1, 3) : Uniform(0.1, 0.3));
    }
  }

  Routine Sweep(double aim) {
    // `base` is read once, before the first turn, so the sweep returns to the same angle each
    // time. A full round takes 20 seconds.
    for (const double base = searchlight_->rotation();;) {
      co_await Tween::To(searchlight_->rotation_property(), aim, 10);
      co_await Tween::To(searchlight_->rotation_property(), base, 10);
    }
  }

  Prop *lamp_, *searchlight_, *pipe_, *pipe_in_portrait_;
  double portrait_aim_, landscape_aim_;
  AudioSource buzz_;
};

// A big eye that watches the seat on turn, small ones that wander, and bursts of mist.
class BloodTheme : public ThemeScript {
 public:
  // `speed` is the share of the remaining way an eye covers per frame. It is held to 0..1, since
  // more than 1 would carry the eye past its goal.
  explicit BloodTheme(const SceneValues& values)
      : ThemeScript(values),
        eye_(values.Required("Eye")),
        particles_(values.Props("Particles")),
        small_eyes_(values.Props("SmallerEyes")),
        duration_(values.Number("Duration", 1.5)),
        speed_(std::clamp(values.Number("speed", 0.05), 0.0, 1.0)) {
    const std::vector<double> xy = values.Numbers("EyePositions");
    // The template gives one flat list of x, y, x, y by seat. An odd number at the end is dropped:
    // five numbers make two points.
    for (size_t i = 0; i + 1 < xy.size(); i += 2) eye_positions_ << QPointF(xy[i], xy[i + 1]);
    heartbeat_.clip = Sound::Load(values.Text("turnChangeAudioSource"));
  }

 private:
  void OnStart() override {
    // Both routines pick from their list by index, so neither may start with an empty one.
    if (!particles_.empty()) Start(Burst());
    if (!small_eyes_.empty()) Start(Wander());
    theme_.TurnChanged.Subscribe(this, [this] { PlayTurnChangeSound(); });
  }

  void Update() override {
    // For a seat without a listed position value() gives (0, 0), and the eye heads there.
    Follow(eye_, eye_positions_.value(theme_.seatOnTurn));
    // Null until Wander() has picked its first eye.
    if (wandering_) Follow(wandering_, target_);
  }

  void Follow(Prop* eye, QPointF goal) { eye->set_position(Lerp(eye->position(), goal, speed_)); }

  void PlayTurnChangeSound() {
    heartbeat_.SetVolume(SfxSwitch());
    heartbeat_.Play();
  }

  // One emitter at a time: it blows for `duration_` seconds, then all rest for a whole number of
  // seconds drawn by Whole(1, 4).
  Routine Burst() {
    for (;;) {
      // The last of several is never picked.
      ParticleEmitter* mist = particles_[Whole(0, int(particles_.size()) - 2)]->emitter();
      mist->SetEmitting(true);
      co_await Seconds(duration_);
      co_await EndOfFrame();
      mist->SetEmitting(false);
      co_await Seconds(Whole(1, 4));
    }
  }

  Routine Wander() {
    QList<QPointF> rests;
    // Resting places are noted before any eye moves. Targets are measured from them, so an eye
    // stays near its place however often it is picked.
    for (const Prop* eye : small_eyes_) rests << eye->position();
    for (;;) {
      const int index = Whole(0, int(small_eyes_.size()) - 1);
      // The first eye may stray 0.35 each way, the others 0.15: a second eye resting at x = 2 gets
      // a target between 1.85 and 2.15.
      const double reach = index == 0 ? 0.35 : 0.15;
      // Update() follows this one eye only, so the eye picked before stops wherever it has got to.
      wandering_ = small_eyes_[index];
      target_ = rests[index] + QPointF{Uniform(-reach, reach), Uniform(-reach, reach)};
      co_await Seconds(Whole(2, 4));
    }
  }

  Prop* eye_;
  std::vector<Prop*> particles_, small_eyes_;
  double duration_, speed_;
  QList<QPointF> eye_positions_;
  AudioSource heartbeat_;
  Prop* wandering_ = nullptr;
  QPointF target_;
};

class RandomizeOverlay : public ThemeScript {
 public:
  explicit RandomizeOverlay(const SceneValues& values)
      : ThemeScript(values), self_(values.Self()), sprites_(values.Texts("OverlaySprites")) {}

 private:
  // Draws again each time the prop is enabled, and may draw the same picture. An empty list leaves
  // the picture as it is.
  void OnEnable() override {
    if (!sprites_.empty()) self_->set_picture(sprites_[Whole(0, int(sprites_.size()) - 1)]);
  }

  Prop* self_;
  std::vector<QString> sprites_;
};

}  // namespace

// Keys are the script names that templates use; AddScript() searches this table after that of the
// drifting scripts.
ScriptTable LightScripts() {
  return {{"GalaxyBoard", Attach<GalaxyBoard>},
          {"OuijaBoard", Attach<OuijaBoard>},
          {"SteamBoard", Attach<SteamBoard>},
          {"BloodTheme", Attach<BloodTheme>},
          {"RandomizeOverlay", Attach<RandomizeOverlay>}};
}
