/*
 * Shows toasts, a timed info line, field warnings and running numbers, and passes on haptics.
 * Timed work stops its earlier run before it starts again, so an old timer can't undo newer
 * feedback. The screen shows while a toast is up or the info line has text. Warnings and counts
 * are started from static functions on the one instance, while a count's handle stays on its
 * label.
 */
#include "framework/popups/feedback_manager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/stored_settings.h"
#include "engine/text.h"
#include "framework/library/extensions.h"
#include "framework/widgets/animation_curves.h"
#include "framework/widgets/counter_text.h"
#include "framework/widgets/input_field.h"

namespace {

constexpr double kToastSlideSeconds = 0.15;
constexpr double kToastSeconds = 2;
constexpr double kInfoSeconds = 3;
constexpr auto kHapticsKey = "Vibrations-Enabled";
// A field is marked red, blinks once and stays red a while, long enough to be seen: flashes of a
// few frames each went by before the eye found the field.
constexpr double kFlashSeconds[] = {0.25, 0.15, 0.8};
// A count covers a share of what is left each frame; the share grows by this much.
constexpr double kCountAcceleration = 0.01;
// Within this distance the count jumps to its target. A small share of so little truncates to
// nothing: 0.05 of 10 is 0.5, which becomes 0.
constexpr int kCloseEnough = 10;

// By feedback type.
constexpr std::array kIcons{"icons/light/check",   "icons/light/close",      "icons/light/warning",
                            "icons/light/profile", "icons/light/add_friend", "icons/light/chat"};

// With two decimals where the amount fits the narrower form, as a wallet has room for them.
QString Abbreviated(qint64 value) {
  const bool narrow = value <= std::numeric_limits<int>::max();
  return narrow ? Extensions::ToKFormat(int(value)) : Extensions::ToKFormat(value);
}

QString Digits(qint64 value) { return QString::number(value); }

// Wide enough for the distance between any two amounts.
using Wide = __int128;

qint64 Clamped(Wide value) {
  using Limits = std::numeric_limits<qint64>;
  return static_cast<qint64>(std::clamp<Wide>(value, Limits::min(), Limits::max()));
}

// The share starts at 0, so the first frame shows the starting value. From 0 to 1000 in plain
// digits, the next frames show 10 (0.01 of 1000) and 29 (0.02 of 990 is 19.8, cut to 19). Once the
// share reaches 1, after about a hundred frames, the target is printed however much is left.
Routine RunCount(Weak<CounterText> label, qint64 running, qint64 target, QString (*print)(qint64)) {
  for (double share = 0; label; share += kCountAcceleration) {
    // Widened before subtracting, as amounts of opposite sign can lie further apart than 64 bits
    // hold.
    const Wide left = Wide{target} - running;
    if (share >= 1 || (left >= -kCloseEnough && left <= kCloseEnough)) {
      label->set_text(print(target));
      break;
    }
    running = Clamped(running + static_cast<Wide>(static_cast<double>(left) * share));
    label->set_text(print(running));
    co_await NextFrame();
  }
}

std::optional<Haptic> If(bool vibrate, Haptic haptic) {
  return vibrate ? std::optional(haptic) : std::nullopt;
}

}  // namespace

void FeedbackToast::Show(const QString& picture, const QString& message,
                         std::optional<Haptic> haptic) {
  // The earlier visit has to stop first, or its end would slide this toast out and take it down
  // early.
  StopRoutines();
  Tween::KillAll(this);
  set_icon(picture);
  set_text(message);
  set_slide(0);
  set_up(true);
  Start(Visit(haptic));
}

Routine FeedbackToast::Visit(std::optional<Haptic> haptic) {
  const auto slide_to = [this](double place) {
    return Tween::To(slide_property(), place, kToastSlideSeconds)
        .Easing(PelmorAnimationCurves::ACCELERATE_EASE);
  };
  co_await NextFrame();
  // Not awaited: the haptic plays as the slide sets off, and the two seconds include its 0.15.
  slide_to(1);
  if (haptic) FeedbackManager::PlayHaptic(*haptic);
  co_await Seconds(kToastSeconds);
  co_await slide_to(0);
  set_up(false);
}

FeedbackManager::FeedbackManager()
    : Screen(Layer::Toast, false),
      successPopUp_(Add<FeedbackToast>()),
      faliurePopUp_(Add<FeedbackToast>()) {
  const auto refresh = [this] {
    set_shown(successPopUp()->up() || faliurePopUp()->up() || !simpleInfoMessage().isEmpty());
  };
  connect(successPopUp(), &FeedbackToast::upChanged, this, refresh);
  connect(faliurePopUp(), &FeedbackToast::upChanged, this, refresh);
  connect(this, &FeedbackManager::simpleInfoMessageChanged, this, refresh);
}

void FeedbackManager::ShowSuccess(Feedback::FeedbackType feedbackType, const QString& text,
                                  bool vibrate) {
  // Both toasts can be up together; the later one lies on top.
  set_faliureOnTop(false);
  successPopUp()->Show(kIcons.at(feedbackType), text, If(vibrate, Haptic::Success));
}

void FeedbackManager::ShowFaliure(Feedback::FeedbackType feedbackType, const QString& text,
                                  bool vibrate) {
  set_faliureOnTop(true);
  faliurePopUp()->Show(kIcons.at(feedbackType), text, If(vibrate, Haptic::Failure));
}

void FeedbackManager::ShowSimpleInfoMessage(const QString& text) {
  set_simpleInfoMessage(text);
  // Else a text set two seconds into an older one would be cleared after one second.
  info_.Stop();
  info_ = After(kInfoSeconds, [this] { set_simpleInfoMessage({}); });
}

void FeedbackManager::InputFieldWarning(InputField* inputField) {
  FeedbackManager* manager = Instance();
  manager->warning_.Stop();
  // A flash stopped halfway may leave its field red, so the mark is cleared here.
  if (manager->warned_) manager->warned_->set_warning(false);
  manager->warned_ = inputField;
  manager->warning_ = manager->Start(manager->Flash(inputField));
}

// Red for 0.25 seconds, plain for 0.15, red for 0.8, then the haptic at 1.2. The field may go
// during a wait, so it is checked anew each time.
Routine FeedbackManager::Flash(Weak<InputField> field) {
  for (int step = 0; step < std::ssize(kFlashSeconds); ++step) {
    if (field) field->set_warning(step % 2 == 0);
    co_await Seconds(kFlashSeconds[step]);
  }
  if (field) field->set_warning(false);
  PlayHaptic(Haptic::Failure);
}

void FeedbackManager::PlayHaptic(Haptic haptic) {
  if (HapticsEnabled()) HapticPlayed.Raise(haptic);
}

bool FeedbackManager::HapticsEnabled() { return StoredSettings::GetInt(kHapticsKey, 1) == 1; }

void FeedbackManager::SetHapticsEnabled(bool on) { StoredSettings::SetInt(kHapticsKey, on); }

void FeedbackManager::UpdateNumbers(qint64 oldValue, qint64 newValue, CounterText* textBox,
                                    bool instant) {
  // With both ends equal the count prints the target on its first pass and stops.
  Count(textBox, instant ? newValue : oldValue, newValue, &Abbreviated);
}

void FeedbackManager::UpdateCoins(qint64 CoinsToAdd, CounterText* textBox) {
  // The label must hold plain digits: a text such as "12.5k" reads as 0.
  const qint64 shown = textBox->text().toLongLong();
  Count(textBox, shown, Clamped(Wide{shown} + CoinsToAdd), &Digits);
}

void FeedbackManager::Count(CounterText* label, qint64 from, qint64 to, QString (*print)(qint64)) {
  // An older count that outlasted this one would leave its own target on the label.
  label->count_.Stop();
  label->count_ = Instance()->Start(RunCount(label, from, to, print));
}
