/*
 * Runs tweens and sequences over game time. A shared list owns the states, while handles hold weak
 * pointers, so a setter on a state that is gone does nothing. Each tick AdvanceAll adds to the
 * elapsed time of the tweens outside sequences and calls Seek, which begins them, writes through
 * apply or passes the time on to steps, and calls back. Killing only sets a flag; the end of the
 * tick sweeps finished states out of the list, and a step then lives on in its sequence.
 */
#include "engine/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/engine.h"

namespace {
// Summed ticks can fall just short: ten of 0.1 add up to 0.9999999999999999, which must still end
// a tween of one second.
constexpr double kTimeTolerance = 1e-7;
}

struct Tween::State {
  struct Step {
    double at;
    std::shared_ptr<State> tween;
  };

  double Length() const {
    return loops == kForever ? std::numeric_limits<double>::infinity() : delay + seconds * loops;
  }
  bool IsOver() const { return killed || completed || !owner; }

  void Seek(double time);
  void Begin();
  void PlaySteps(int round, double time);
  void Rewind();
  void MuteOlderThan(const State& newer);

  Weak<QObject> owner;
  const void* key = nullptr;  // The property, if there is one.
  quint64 age = 0;            // Steps share their sequence's.
  double seconds = 0, delay = 0, elapsed = 0;
  int loops = 1;
  LoopType loop_type = LoopType::Restart;
  Curve curve = [](double time) { return time * (2 - time); };
  std::function<void(double)> apply;
  std::function<void()> on_start, on_update, on_complete;
  std::vector<Step> steps;
  double last_step_at = 0;
  int steps_round = 0;
  bool in_sequence = false, begun = false, muted = false, completed = false, killed = false;
};

namespace {

using State = Tween::State;

std::vector<std::shared_ptr<State>> tweens;
quint64 tweens_made = 0;

template <class Visit>
void ForEachWithSteps(State& tween, const Visit& visit) {
  visit(tween);
  for (const State::Step& step : tween.steps) ForEachWithSteps(*step.tween, visit);
}

template <class Visit>
void ForEachTween(const Visit& visit) {
  for (const auto& tween : tweens) {
    if (!tween->in_sequence) ForEachWithSteps(*tween, visit);
  }
}

// A wobble that is 0 at both ends; `axis` sets two of them apart.
double Wobble(double progress, double swings, int axis, Tween::Fading fading) {
  if (fading == Tween::Fading::None) {
    // At full strength to the end, the wave must finish on a whole number of half waves or it
    // would jump back: 7.4 swings become 7, and 8 on the other axis.
    const double whole_swings = std::max(std::round(swings), 2.0) + axis;
    return progress < 1 ? std::sin(progress * whole_swings * std::numbers::pi) : 0;
  }
  const double turn = progress * swings * std::numbers::pi;
  return (1 - progress) * std::sin(axis == 0 ? turn : turn * 1.37);
}

}  // namespace

void Tween::State::Seek(double time) {
  if (IsOver() || time + kTimeTolerance < delay) return;
  if (!begun) Begin();
  // on_start may have killed the tween or freed its owner.
  if (IsOver()) return;

  const bool ends = time + kTimeTolerance >= Length();
  // With a delay of 0.2 and three loops of 0.5, time 0.8 gives 1.2 rounds: round 1 and part 0.2,
  // which Yoyo turns into position 0.8.
  const double rounds = seconds > 0 ? std::max(0.0, time - delay) / seconds : 0;
  // The last round is named outright, as dividing would give the one after it; two Yoyo loops thus
  // end at position 0.
  const int round = ends ? loops - 1 : int(rounds);
  const double part = ends ? 1 : rounds - round;
  if (apply) {
    const double position = loop_type == LoopType::Yoyo && round % 2 == 1 ? 1 - part : part;
    if (!muted) apply(curve(position));
  } else {
    PlaySteps(round, part * seconds);
  }

  if (on_update && !IsOver()) on_update();
  if (!ends || IsOver()) return;
  completed = true;
  if (on_complete) on_complete();
}

void Tween::State::Begin() {
  begun = true;
  if (key) ForEachTween([this](State& other) { other.MuteOlderThan(*this); });
  if (on_start) on_start();
}

// Steps share their sequence's age, so those of one sequence never mute each other. A muted
// endless tween would never complete, and is killed so that a wait on it ends.
void Tween::State::MuteOlderThan(const State& newer) {
  if (key != newer.key || age >= newer.age) return;
  muted = true;
  killed |= loops == kForever;
}

// Each round passed is played to its end before the next, so that a long tick skips no step's
// on_complete. With rounds of 1 second, a tick from 0.9 to 2.3 finishes rounds 0 and 1 and then
// seeks to 0.3.
void Tween::State::PlaySteps(int round, double time) {
  const auto seek_steps = [this](double to) {
    for (size_t i = 0; i < steps.size() && !IsOver(); ++i) steps[i].tween->Seek(to - steps[i].at);
  };
  for (; steps_round < round; ++steps_round) {
    seek_steps(seconds);
    for (const Step& step : steps) step.tween->Rewind();
  }
  seek_steps(time);
}

// Leaves begun set: on_start runs once over all rounds, and apply keeps the start value that it
// read in the first.
void Tween::State::Rewind() {
  ForEachWithSteps(*this, [](State& tween) {
    tween.completed = false;
    tween.steps_round = 0;
  });
}

QColor Lerp(const QColor& from, const QColor& to, double progress) {
  const auto mix = [progress](float a, float b) {
    // A curve may overshoot: 0.2 to 1 at progress 1.1 gives 1.08, held at 1.
    return std::clamp(Lerp(a, b, progress), 0.0f, 1.0f);
  };
  return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                          mix(from.blueF(), to.blueF()), mix(from.alphaF(), to.alphaF()));
}

template <class Change>
Tween Tween::With(Change change) {
  if (const auto state = state_.lock()) change(*state);
  return *this;
}

Tween Tween::Make(QObject* owner, const void* key, double seconds,
                  std::function<void(double)> apply) {
  auto state = std::make_shared<State>(State{.owner = owner,
                                             .key = key,
                                             .age = ++tweens_made,
                                             .seconds = std::max(0.0, seconds),
                                             .apply = std::move(apply)});
  Tween tween;
  tween.state_ = state;
  tweens.push_back(std::move(state));
  Engine::Wake();
  return tween;
}

Tween Tween::Value(QObject* owner, double from, double to, double seconds,
                   std::function<void(double)> apply) {
  return Make(owner, nullptr, seconds,
              [=](double progress) { apply(progress == 1 ? to : Lerp(from, to, progress)); });
}

Tween Tween::Shake(Property<double> property, double seconds, double strength, int vibrato,
                   Fading fading) {
  const auto apply = [=, rest = std::optional<double>()](double progress) mutable {
    if (!rest) rest = *property.value;
    property.set(property.object,
                 *rest + strength * Wobble(progress, vibrato * seconds, 0, fading));
  };
  // The wobble needs even time; the default curve would crowd its swings into the start.
  return Make(property.object, property.value, seconds, apply).Easing(Ease::Linear);
}

Tween Tween::Shake(Property<QPointF> property, double seconds, double strength, int vibrato,
                   Fading fading) {
  const auto apply = [=, rest = std::optional<QPointF>()](double progress) mutable {
    if (!rest) rest = *property.value;
    const double swings = vibrato * seconds;
    const QPointF offset(Wobble(progress, swings, 0, fading), Wobble(progress, swings, 1, fading));
    property.set(property.object, *rest + strength * offset);
  };
  return Make(property.object, property.value, seconds, apply).Easing(Ease::Linear);
}

Tween Tween::Sequence(QObject* owner) { return Make(owner, nullptr, 0, nullptr); }

// The step's length is read here, so its delay and loops must be set before it is added. It takes
// the sequence's age, nested steps too, and AdvanceAll leaves its time to the sequence.
Tween Tween::Insert(double at_seconds, Tween step) {
  return With([&](State& sequence) {
    const auto added = step.state_.lock();
    if (!added) return;
    added->in_sequence = true;
    ForEachWithSteps(*added, [&](State& tween) { tween.age = sequence.age; });
    sequence.steps.push_back({at_seconds, added});
    sequence.seconds = std::max(sequence.seconds, at_seconds + added->Length());
  });
}

// After steps of 0.5 and 0.3, last_step_at is 0.5 and seconds 0.8; joining one of 1 second starts
// it at 0.5 and puts the next Append at 1.5.
Tween Tween::Append(Tween next) {
  return With([&](State& sequence) { Insert(sequence.last_step_at = sequence.seconds, next); });
}

Tween Tween::Join(Tween beside) {
  return With([&](State& sequence) { Insert(sequence.last_step_at, beside); });
}

Tween Tween::AppendInterval(double seconds) {
  return With([&](State& sequence) { Append(Make(sequence.owner, nullptr, seconds, nullptr)); });
}

// An empty sequence lasts no time, so its completion serves as the callback, once in each round.
Tween Tween::AppendCallback(std::function<void()> call) {
  return With([&](State& sequence) { Append(Sequence(sequence.owner).OnComplete(call)); });
}

Tween Tween::Easing(Ease ease) {
  return Easing([curve = QEasingCurve(ease)](double time) { return curve.valueForProgress(time); });
}

Tween Tween::Easing(Curve curve) {
  return With([&](State& tween) { tween.curve = std::move(curve); });
}

Tween Tween::Delay(double seconds) {
  return With([&](State& tween) { tween.delay = seconds; });
}

Tween Tween::Loops(int count, LoopType type) {
  return With([&](State& tween) {
    tween.loops = count < 0 ? kForever : std::max(1, count);
    tween.loop_type = type;
  });
}

Tween Tween::OnStart(std::function<void()> call) {
  return With([&](State& tween) { tween.on_start = std::move(call); });
}

Tween Tween::OnUpdate(std::function<void()> call) {
  return With([&](State& tween) { tween.on_update = std::move(call); });
}

Tween Tween::OnComplete(std::function<void()> call) {
  return With([&](State& tween) { tween.on_complete = std::move(call); });
}

bool Tween::IsActive() const {
  const auto state = state_.lock();
  return state && !state->IsOver();
}

void Tween::Kill() {
  With([](State& tween) { tween.killed = true; });
}

// A tween that has not begun starts here first, on_start included. For an endless one the kill
// comes first, so that Seek returns at once.
void Tween::Complete() {
  With([](State& tween) {
    tween.killed |= std::isinf(tween.Length());
    tween.Seek(tween.Length());
  });
}

Wait Tween::operator co_await() const {
  return Until([tween = *this] { return !tween.IsActive(); });
}

// Reaches steps inside another owner's sequence, which plays on without them.
void Tween::KillAll(const QObject* owner) {
  ForEachTween([owner](State& tween) { tween.killed |= tween.owner.get() == owner; });
}

void Tween::CompleteAll(const QObject* owner) {
  // A copy, as callbacks may add tweens and move the list that is being walked.
  for (const auto& state : std::vector(tweens)) {
    Tween tween;
    tween.state_ = state;
    if (!state->in_sequence && state->owner.get() == owner) tween.Complete();
  }
}

void Tween::KillKey(const void* key) {
  ForEachTween([key](State& tween) { tween.killed |= tween.key == key; });
}

bool Tween::IsTweening(const QObject* owner) {
  bool found = false;
  ForEachTween([&](State& tween) { found |= !tween.IsOver() && tween.owner.get() == owner; });
  return found;
}

void Tween::AdvanceAll(double seconds) {
  // By index, and only those that exist now: callbacks make more.
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    State& tween = *tweens[i];
    if (!tween.in_sequence) tween.Seek(tween.elapsed += seconds);
  }
  std::erase_if(tweens, [](const auto& tween) { return tween->in_sequence || tween->IsOver(); });
}

// A tween killed between ticks still counts until AdvanceAll sweeps it out.
bool Tween::AnyRunning() { return !tweens.empty(); }

void Tween::Reset() { tweens.clear(); }
