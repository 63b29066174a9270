#pragma once

#include <QString>
#include <vector>

// The phone's own volume of each sound stream. On the desktop nothing outside the game hears it:
// it keeps what it was told, so that tests and the pilot can read it back.
class PhoneAudioService {
 public:
  static constexpr int STREAM_MUSIC = 3;
  static constexpr int FLAG_SHOW_UI = 1;
  static constexpr int kMaxVolume = 15;

  struct Change {
    int stream;
    int index;
    int flags;
  };

  // The one service, made on first use. Null when the phone refuses it.
  static PhoneAudioService* Get();

  int StreamMusic() const { return STREAM_MUSIC; }
  int GetStreamVolume(int stream) const;
  int GetStreamMaxVolume(int stream) const;
  void SetStreamVolume(int stream, int index, int flags);

  // The ringer's silent mode.
  bool silent = false;
  // What the game asked for, oldest first.
  std::vector<Change> changes;
  // Whether `Get` succeeds.
  static inline bool available = true;

  // Back to a fresh phone's levels, for a test.
  static void Reset();

 private:
  int music_ = 10;
};
