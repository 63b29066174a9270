#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/callback.h"
#include "framework/library/j_date_time.h"

class Routine;
struct Events;
struct PlayerMiniProfile;

// The state of the running app that belongs to no single feature: the match's players' profiles,
// the events and the guild as the menu found them, and a few stored counters. The match's own state
// is the match's and the room session's, which `MatchStatics` reads.
class GameStatics {
 public:
  GameStatics() = delete;

  enum class SCENES { LOGIN, MAIN, GAME };

  // Once per launch, before the first scene.
  static void Initialize();

  // The current match's players. ResetValues returns them and the match's own state
  // (`MatchStatics::ResetValues`) to the state between matches.
  static std::map<QString, std::shared_ptr<const PlayerMiniProfile>>& PlayerMiniProfiles;
  static void ResetValues();

  static bool QuickModeTutorial();

  static inline bool PendingForceUpdate = false;  // Found during a match; the menu shows it.
  static void RefreshItemNames();
  static bool DisableAds();

  // What this run has already done.
  static inline bool FRIENDS_NOTIFIED = false;
  static inline bool IsNewProfile = false;
  static inline int HappyEvents = 0;
  static inline int ONLINE_INTERSTITIAL_VIEWED = 0;

  // The events as the main menu found them.
  static inline std::vector<std::shared_ptr<const Events>> ActiveEvents;
  static inline std::vector<std::shared_ptr<const Events>> ActiveRewardEvents;
  static inline std::shared_ptr<const Events> ActiveEvent;
  static inline std::shared_ptr<const Events> ActiveRewardEvent;

  // While the player leaves a guild. The guild itself, and its creation, are the guild manager's.
  static inline bool IsLeaveGuildButtonClick = false;
  static void ResetGuildData();

  // Stored settings.
  static bool RATE_US_NEVER_SHOW();
  static void SetRateUsNeverShow(bool never);
  static int APP_OPENED_COUNT();             // -1 once the player chose never to rate.
  static void SetAppOpenedCount(int count);  // Only the first write of a run counts.
  static bool DidWinGame();
  static void SetDidWinGame(bool won);
  static int NextRateUsEligibleSession();
  static void SetNextRateUsEligibleSession(int session);
  static void ClearStoredSettings();

  // Routines for the caller to start, so that they end with it.
  static Routine CallbackAfterDelay(double delay, std::function<void()> callback);
  static Routine RepeatCallbackEveryTime(double repeatTime, std::function<void()> callback);
  // Asks for one permission after the other, and waits for as long as one is refused.
  static Routine AskForPermissions(std::function<void(bool)> callback, QStringList permissionArgs);

 private:
  static inline bool GAME_COUNTED = false;
};
