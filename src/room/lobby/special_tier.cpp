/*
 * Dresses a tier's card as an event, battle pass or limited tier, and shows how long a limited one
 * is still open. Colours are set at once, while logos and top images arrive later from storage. A
 * limited dress builds on one already set, so it has to be applied last. The remaining time is
 * written by a routine, of which one runs at a time.
 */
#include "room/lobby/special_tier.h"

#include "app/game_statics.h"
#include "backend/firebase_storage_client.h"
#include "base/catalogue/events.h"
#include "base/catalogue/tier.h"
#include "engine/clock.h"
#include "engine/text.h"
#include "framework/library/extensions.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/text/language.h"

namespace {

constexpr qint64 kHour = 3600;
constexpr qint64 kDay = 24 * kHour;

// Above two days the text counts whole days, rounded down: 200000 seconds reads as 2 days. Exactly
// two days, 172800 seconds, is already a clock, 48:00:00. Below that, 5025 seconds gives 1:23:45,
// and 754 gives 12:34 without hours.
QString TimeLeftText(qint64 seconds) {
  if (seconds > 2 * kDay) {
    const int days = int(seconds / kDay);
    const QString arabic =
        Language::Pick(Extensions::ToAbsoluteDaysStrings(days), Language::Arabic);
    return Format(Language::Pick("{0} days remaining", "المتبقي {1}"), days, arabic);
  }
  const QString clock = Format(seconds > kHour ? "{0:D1}:{1:D2}:{2:D2}" : "{1:D1}:{2:D2}",
                               seconds / kHour, seconds / 60 % 60, seconds % 60);
  return Format(Language::Pick("{0} remaining", "المتبقي {0}"), IsolateNumber(clock));
}

}  // namespace

void SpecialTier::Dress(QColor background, QColor glow, QColor border, const QString& emblem) {
  set_dressed(true);
  set_background(background);
  set_glow(glow);
  set_border(border);
  set_emblem(emblem);
}

void SpecialTier::SetEventTier(const QString& eventId) {
  Dress("#96193f", "#ff8fa8", "#ffd977", "icons/event");
  // An event that is not among the active ones keeps the event colours and emblem and loads no
  // logo.
  for (const auto& event : GameStatics::ActiveEvents) {
    if (event->EventId != eventId) continue;
    Load("Events/Logos/" + event->LogoDimensions.id + ".png", logo_property(),
         "[HomePanel]::LoadEventImages : Failed to load event logo, eventId=" + eventId);
  }
}

void SpecialTier::SetBattlePassTier() { Dress("#1d5fa8", "#7fd0ff", "#bfe6ff", "icons/pass"); }

void SpecialTier::SetLimitedTier(const LimitedTierInfo& info) {
  // The fallbacks below read the current colours, so a card without a dress gets the default one
  // first. On an event tier, a colour that cannot be parsed therefore stays the event's.
  if (!dressed()) Dress("#34206e", "#9a78f0", "#ffd977", {});
  const auto parsed = [](const QString& hex, QColor fallback) {
    // Going through rgb() drops any transparency, so the result is opaque.
    return QColor(ParseColor(hex).value_or(fallback).rgb());
  };
  Dress(parsed(info.BackgroundColor, background()), parsed(info.GlowColor, glow()),
        parsed(info.BorderColor, border()), {});
  if (const QString id = info.TopImage.id; !id.isEmpty()) {
    Load("TimeLimitedTiers/TopImages/" + id + ".png", topImage_property(),
         "[SpecialTier]::SetLimitedTier : Failed to load special tier top image, " + id);
  }
  if (const QString id = info.Logo.id; !id.isEmpty()) {
    Load("TimeLimitedTiers/Logos/" + id + ".png", logo_property(),
         "[SpecialTier]::SetLimitedTier : Failed to load special tier logo, " + id);
  }
  timeEnd_ = info.TimeEnd;
  SetRemainingText();
}

// A failed download is only logged, and the picture keeps its former value.
void SpecialTier::Load(const QString& path, Property<QImage> picture, const QString& failure) {
  FirebaseStorageClient::GetSpriteFromLocation(
      path, {},
      {this, [picture](const QImage& image, auto...) { picture.set(picture.object, image); }},
      {this, [failure](auto...) { VlDebugLogger::General().LogError(failure); }});
}

void SpecialTier::SetRemainingText() {
  // A countdown from an earlier call is stopped, or two would write the same text.
  StopRoutines();
  if (timeEnd_ && activeInHierarchy()) Start(CountDown());
}

// Needs an end time, which SetRemainingText has checked. The time left is worked out from the
// clock on each pass, so late wake-ups do not add up. Above two days the text is written once and
// the routine ends; otherwise it is renewed each second and emptied at the end. Milliseconds are
// cut off: 1500 left counts as 1 second.
Routine SpecialTier::CountDown() {
  while (true) {
    const qint64 left = (timeEnd_->value - Clock::UnixMs()) / 1000;
    set_remainingText(left > 0 ? TimeLeftText(left) : QString());
    if (left <= 0 || left > 2 * kDay) co_return;
    co_await RealSeconds(1);
  }
}
