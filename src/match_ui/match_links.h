#pragma once

#include <QString>
#include <vector>

class PlayerInfoUI;

// What the parts over the table ask of the match screen, which installs each answer when it is
// made; until then, as without a match, a request does nothing and finds no seat panel.
struct MatchLinks {
  // A side panel opened, or has gone; and whether the settings button goes back meanwhile.
  static inline void (*PanelsMoved)() = [] {};
  static inline void (*UseBack)(bool use) = [](bool) {};
  // Leaves the match. Only the first call counts.
  static inline void (*LeaveGame)() = [] {};
  // Closes the match's popups.
  static inline void (*CleanPopups)() = [] {};
  static inline void (*ShowJoinedPopup)(const QString& playerName) = [](const QString&) {};
  // The seat panel of a seat of the table, or null.
  static inline PlayerInfoUI* (*PanelOf)(int seat) = [](int) -> PlayerInfoUI* { return nullptr; };
  // The room's voice chat, where the match has one: who is in it again, and leaving it.
  static inline void (*RefreshVoice)() = [] {};
  static inline void (*LeaveVoice)() = [] {};
  // Every seat panel, by screen seat.
  static inline std::vector<PlayerInfoUI*> (*Panels)() = [] {
    return std::vector<PlayerInfoUI*>();
  };
};
