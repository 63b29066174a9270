#pragma once

#include "kits/analytics.h"

// The analytics of a match that the player leaves, loses touch with or finishes.
namespace MatchAnalytics {

inline constexpr auto QuitReasonSettingsButton = "settings_button";
inline constexpr auto QuitReasonInactivityKick = "inactivity_kick";

AnalyticsParameters BuildGameEventParameters();

void LogGameQuit(const QString& reason);
void LogGameComplete(bool won);
// For a match that was played rather than watched: the device's counters and the result by mode.
void LogGamePlayed(bool won);
// On the way out of the match scene.
void LogGameEnded();

}  // namespace MatchAnalytics
