#pragma once

#include <QString>
#include <functional>

#include "engine/callback.h"

class Component;
struct MatchSetup;

// The sound effects of the table, by their names in the baked content.
struct MatchSounds {
  static constexpr const char* ThrowCard = "sfx/throw_card";
  static constexpr const char* DrawCard = "sfx/draw_card";
  static constexpr const char* Killed = "sfx/killed";
  static constexpr const char* Move = "sfx/move";
  static constexpr const char* MarbleHome = "sfx/marble_home";

  static void Play(const QString& name);
};

// What a match needs of the features above it. The shell connects them at start-up; where one is
// empty the match goes on without it.
struct MatchServices {
  // Pays the table fee. The failure gets the reply's status, or -1.
  static inline std::function<void(const QString& tierId, VoidCallback done,
                                   IntegerCallback failed)>
      EnterGame;

  // Whether the signed-in account is a guest's.
  static inline std::function<bool()> IsAnonymous;
  // Whether the local player has blocked this user.
  static inline std::function<bool(const QString& userId)> IsBlocked;
  // Whether the local player's quick-mode tutorial is due, in a match on this device alone.
  static inline std::function<bool()> QuickModeTutorialDue;

  // What the local player wears.
  struct Looks {
    QString character;
    QString marble;
    QString cardback;
  };
  static inline std::function<Looks()> WornLooks;

  // The id of the board theme for a match set up so that names none: a friendly room's, the
  // tier's, or the one the local player has equipped. Empty for the default board.
  static inline std::function<QString(const MatchSetup& setup)> ThemeFor;

  // Books the start of the match, under the match's own component: its analytics and the fee.
  static inline std::function<void(Component& match)> EnterMatch;
  // Plays a sound effect. Without it, as in self-play, the table is silent.
  static inline std::function<void(const QString& name)> PlaySound;

  // The audio adverts set both: how many skippable ones have played in matches, and a request
  // for one, which they may refuse.
  static inline std::function<int()> SkippableAudioAdsPlayed;
  static inline std::function<void()> PlaySkippableAudioAd;
};
