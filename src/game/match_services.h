#pragma once

#include <QString>
#include <functional>

#include "engine/callback.h"

// What a match needs of the features above it. The shell connects them at start-up; where one is
// empty the match goes on without it.
struct MatchServices {
  // Pays the table fee. The failure gets the reply's status, or -1.
  static inline std::function<void(const QString& tierId, VoidCallback done,
                                   IntegerCallback failed)>
      EnterGame;

  // Whether the signed-in account is a guest's.
  static inline std::function<bool()> IsAnonymous;

  // TODO(economy): set both from AudioMobManager.
  static inline std::function<int()> SkippableAudioAdsPlayed;
  static inline std::function<void()> PlaySkippableAudioAd;
};
