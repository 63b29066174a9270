/*
 * Runs the look and the movement of a listed notice and of the toast. Both can be told to go more
 * than once while they animate, so each has a flag that lets the first call through and ignores
 * the rest.
 */
#include "menu/side/notification_views.h"

#include "framework/widgets/animation_curves.h"
#include "framework/widgets/pelmora_online_color.h"
#include "menu/side/notification_manager.h"

namespace {
constexpr double kStepSeconds = 0.2;
constexpr double kToastSeconds = 2;
constexpr double kToastOutSeconds = 0.25;
const QColor kDisabledPrimary("#c9a9c0");
const QColor kDisabledAccent("#3e1539");
}  // namespace

QString Notification::Icon() const {
  static const QStringList kByType = {"chat",    "gift",  "calendar", "hourglass", "add_friend",
                                      "friends", "heart", "swords",   "profile",   "headset"};
  // The list is indexed by the type's numeric value, so its order must follow the enum. A value
  // past the end gives the bell.
  return "icons/" + kByType.value(int(type), "bell");
}

NotificationElement::NotificationElement(const Notification& notice)
    : text_(notice.Text), icon_(notice.Icon()), onClick_(notice.onClick) {}

void NotificationElement::Disable() {
  const int hue = PelmoraOnlineColor::Scheme().PrimaryColor;
  set_readPrimary(PelmoraOnlineColor::Rehue(kDisabledPrimary, hue));
  set_readAccent(PelmoraOnlineColor::Rehue(kDisabledAccent, hue));
  set_read(true);
}

void NotificationElement::Delete() {
  if (std::exchange(deleted_, true)) return;
  // The count drops as the row starts to go, not when it is destroyed about 0.4 seconds later.
  NotificationManager::Instance()->RemoveNotification();
  Start(Leave());
}

Routine NotificationElement::Leave() {
  // The row slides away first and then collapses; each tween is awaited, so Destroy runs after
  // both.
  co_await Tween::To(slide_property(), 1, kStepSeconds)
      .Easing(PelmorAnimationCurves::ACCELERATE_EASE);
  co_await Tween::To(collapse_property(), 1, kStepSeconds)
      .Easing(PelmorAnimationCurves::STANDARD_EASE_IN);
  Destroy();
}

void NotificationPopUpElement::Show(const Notification& notice, VoidCallback callback) {
  callback_ = std::move(callback);
  up_ = true;
  set_text(notice.Text);
  set_icon(notice.Icon());
  set_shown(true);
  Tween::To(slide_property(), 1, kStepSeconds).Easing(PelmorAnimationCurves::ACCELERATE_EASE);
  // The two seconds include the slide in. With the slide out, the callback runs about 2.25 seconds
  // after Show.
  auto_hide_ = After(kToastSeconds, [this] { Hide(); });
}

void NotificationPopUpElement::Hide() {
  // A tap and the timer can both ask for this; the second call stops here.
  if (!std::exchange(up_, false)) return;
  auto_hide_.Stop();
  Tween::To(slide_property(), 0, kToastOutSeconds)
      .Easing(PelmorAnimationCurves::ACCELERATE_EASE)
      .OnComplete([this] {
        // `shown` stays true during the slide out, so the manager doesn't start another toast over
        // this one. It is cleared before the callback, which is emptied as it runs.
        set_shown(false);
        std::exchange(callback_, {})();
      });
}
