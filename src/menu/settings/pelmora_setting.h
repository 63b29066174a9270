#pragma once

// The player's preferences for sound, music and the look of the cards.
class PelmoraSetting {
 public:
  static bool SfxEnabled();
  static void SetSfxEnabled(bool on);
  static bool MusicEnabled();
  static void SetMusicEnabled(bool on);
  // Off, the table shows the classic faces.
  static bool UseNewCards();
  static void SetUseNewCards(bool on);
};
