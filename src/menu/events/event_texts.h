#pragma once

#include "base/catalogue/events.h"
#include "framework/text/language.h"

// Under three days to go, an event's countdown runs live; before that it shows days and hours.
inline constexpr qint64 kEventLiveCountdownMs = 3 * 86'400'000LL;

// The event's title, or its rules, in the language in use; nothing when the catalogue lacks one.
inline QString EventTitle(const Events& event) {
  return event.Titles.size() > 1 ? Language::Pick(event.Titles[0], event.Titles[1]) : QString();
}
inline QString EventRules(const Events& event) {
  return event.Rule.size() > 1 ? Language::Pick(event.Rule[0], event.Rule[1]) : QString();
}
