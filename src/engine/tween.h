#pragma once

#include <QColor>
#include <QEasingCurve>
#include <QPointF>
#include <optional>

#include "engine/callback.h"
#include "engine/routine.h"
#include "engine/view_state.h"

using Ease = QEasingCurve::Type;
// Time, 0 to 1, to progress. The value is used raw, so a falling curve plays a tween backwards.
using Curve = std::function<double(double)>;
enum class LoopType { Restart, Yoyo };

// Lerp(a, b, t) is all that a type needs to be tweened.
template <class T>
T Lerp(const T& from, const T& to, double progress) {
  return static_cast<T>(from + (to - from) * progress);
}
QColor Lerp(const QColor& from, const QColor& to, double progress);

// A handle to a change over game time, which begins with the next tick and ends with its owner:
//
//   Tween::To(alpha_property(), 0, 0.2).Easing(Ease::InQuad).OnComplete([this] { Hide(); });
//   co_await Tween::To(pawn->position_property(), target, 0.5);
//
// When a newer tween of the same property starts, an older one stops writing but still completes
// on time, so that nothing waits for it in vain. An empty or outdated handle is harmless.
class Tween {
 public:
  static constexpr int kForever = -1;
  enum class Fading { Out, None };

  Tween() = default;

  // Owned by the property's object. The start value is read at the first tick after the delay.
  template <class T>
  static Tween To(Property<T> property, std::type_identity_t<T> to, double seconds) {
    return Make(property.object, property.value, seconds,
                [=, from = std::optional<T>()](double progress) mutable {
                  if (!from) from = *property.value;
                  property.set(property.object, progress == 1 ? to : Lerp(*from, to, progress));
                });
  }
  // A number that is no property.
  static Tween Value(QObject* owner, double from, double to, double seconds,
                     std::function<void(double)> apply);
  // Jitters around the start value, `vibrato` times a second, and ends on it.
  static Tween Shake(Property<double> property, double seconds, double strength, int vibrato = 10,
                     Fading fading = Fading::Out);
  static Tween Shake(Property<QPointF> property, double seconds, double strength, int vibrato = 10,
                     Fading fading = Fading::Out);

  // An empty sequence, to be filled before the next tick with tweens that are just as new.
  static Tween Sequence(QObject* owner);
  Tween Append(Tween next);
  // Starts together with the step appended last.
  Tween Join(Tween beside);
  Tween Insert(double at_seconds, Tween step);
  Tween AppendInterval(double seconds);
  Tween AppendCallback(std::function<void()> call);

  // The default is Ease::OutQuad. A sequence has no curve of its own, and loops by restarting.
  Tween Easing(Ease ease);
  Tween Easing(Curve curve);
  Tween Delay(double seconds);
  Tween Loops(int count, LoopType type = LoopType::Restart);

  // Plain functions belong to the tween's owner.
  Tween OnStart(std::function<void()> call);
  Tween OnUpdate(std::function<void()> call);
  Tween OnComplete(std::function<void()> call);

  bool IsActive() const;
  // Stops where it is, without callbacks.
  void Kill();
  // Jumps to the end, with callbacks. An endless tween is only killed.
  void Complete();
  // Goes on once the tween has completed or was killed.
  Wait operator co_await() const;

  static void KillAll(const QObject* owner);
  static void CompleteAll(const QObject* owner);
  template <class T>
  static void Kill(Property<T> property) {
    KillKey(property.value);
  }
  static bool IsTweening(const QObject* owner);

  struct State;

 private:
  friend class Engine;

  static Tween Make(QObject* owner, const void* key, double seconds,
                    std::function<void(double)> apply);
  static void KillKey(const void* key);
  static void AdvanceAll(double seconds);
  static bool AnyRunning();
  static void Reset();

  template <class Change>
  Tween With(Change change);

  std::weak_ptr<State> state_;
};
