#pragma once

// What the home screen's mode buttons do.
namespace OnlineModes {

// Leads a new player to the guided first match instead.
void PressCompetitive();
void PressQuickMode();
void PressFriendly();

}  // namespace OnlineModes
