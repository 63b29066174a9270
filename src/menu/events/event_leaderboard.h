#pragma once

#include <map>

#include "base/catalogue/events.h"
#include "base/social/player_mini_profile.h"
#include "engine/object_list.h"
#include "framework/library/main_timer.h"
#include "framework/panels/level_three_panel.h"
#include "menu/events/badge_tile.h"
#include "menu/leaderboards/leaderboard_rows.h"

// An event's screen: its rules, its board of the first 30 with the player's own row pinned, its
// countdown and prizes, its sponsor, and once it has ended the page where the player sees their
// final place and claims its prize.
class EventLeaderboard : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  // Which of the views shows.
  VIEW_STATE(int, panel)
  VIEW_STATE(QString, title)
  VIEW_STATE(QString, rules)
  VIEW_STATE(QString, logoPath)
  VIEW_PART(MainTimer, timer)
  VIEW_PART(ObjectList, rewardElements)
  // The badges that every player of the event takes home.
  VIEW_PART(ObjectList, badges)
  // The board: every row but the player's, as the widgets of the fixed pools that show them, and
  // their own row, which `ownIndex` places among them.
  VIEW_PART(ObjectList, rows)
  VIEW_STATE(QVariantMap, own)
  VIEW_STATE(int, ownIndex)
  VIEW_STATE(bool, loading, true)
  VIEW_STATE(bool, empty)
  VIEW_STATE(bool, failed)
  // Empty without a sponsor.
  VIEW_STATE(QString, sponsorId)
  VIEW_STATE(QString, sponsorName)
  VIEW_STATE(QString, sponsorAvatar)
  VIEW_STATE(bool, sponsorIsMe)
  // The reward page.
  VIEW_STATE(bool, rewardLoading)
  VIEW_STATE(QString, playerId)
  VIEW_STATE(QString, playerName)
  VIEW_STATE(QString, playerAvatar)
  VIEW_STATE(QString, playerPlace)
  VIEW_STATE(bool, won)
  VIEW_STATE(QString, rewardButtonText)

 public:
  enum Panel { Leaderboard = 0, Rules = 1, Reward = 2 };
  Q_ENUM(Panel)
  static constexpr int MAX_LEADERBOARD_ENTRIES = 30;
  static constexpr int kPlaces = 3;  // Only the first three places win.
  static constexpr int LEADER_ENTRY_POOL_COUNT = 3;
  static constexpr int BASIC_ENTRY_POOL_COUNT = MAX_LEADERBOARD_ENTRIES - LEADER_ENTRY_POOL_COUNT;

  EventLeaderboard();

  // Reads the board of `ActiveEvent` again and fills the view when it comes.
  Q_INVOKABLE void FetchLeaderboard();
  // Opens on `ActiveEvent`: its rules the first time on this device, else its board.
  void ShowActiveEvent();
  // Opens the reward page of `ActiveRewardEvent`, holding the popup queue's turn and the back
  // lock until its button closes it; `next` then offers the next ended event.
  void ShowReward(Hold turn, Hold backLock, VoidCallback next);

  Q_INVOKABLE void SwitchPanels(int panel);
  Q_INVOKABLE void TapReward();
  Q_INVOKABLE void OpenProfile(const QString& userId);

  // For the gallery and tests: the rows that a read brought, and the final place it found.
  void PopulateLeaderboard(std::vector<LeadrboardEntry> rows);
  void PlaceFound(bool readOk, int place);

 private:
  void FetchRewardLeaderboard();
  void TryFetchLocalEntry(int place);
  void EventCounter();
  void SetSponsor(const Events& event);
  void Claim(const QString& eventId);
  // Marks the page seen and hands the turn back; after a prize, offers the next ended event.
  void Finish(const QString& eventId, bool seen, bool offerNext);

  void ShowBadges(const Events& event);
  void MakeRowPools();

  ObjectPooler<BadgeTile>* badgePool_;
  // Made once, when the first board is read, and only shown, hidden and filled afterwards.
  ObjectPooler<LeaderboardEntry>* leaderPool_ = nullptr;
  ObjectPooler<LeaderboardEntry>* basicPool_ = nullptr;
  const Events* shown_ = nullptr;
  int fetch_ = 0;
  // Of the sponsors that have been shown, by player id.
  std::map<QString, UserInfo> sponsors_;
  Hold turn_;
  Hold backLock_;
  VoidCallback next_;
  bool placeRead_ = false;
};
