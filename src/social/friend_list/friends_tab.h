#pragma once

#include "base/profile/profile_stats.h"
#include "framework/panels/level_two_panel.h"
#include "social/friend_list/friend_list_section.h"
#include "social/friend_list/friend_requests_section.h"
#include "social/friend_list/friend_search.h"

// One page of the friends tab, which fades in and out as the tabs switch.
class FadingTab : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The friends tab makes it")
  VIEW_STATE(bool, active)
  VIEW_STATE(double, alpha, 1.0)

 public:
  using QObject::QObject;
};

// The full page of the player's friends, opened from the own profile: the friends with their
// presence, the requests that wait, and the search by player id. It shows the count of friends
// against the most that the player may have, and refreshes the presence every 10 s while shown.
class FriendsTab : public LevelTwoPanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  Q_PROPERTY(FriendListSection* friends READ friends CONSTANT)
  VIEW_PART(FriendRequestsSection, requests)
  VIEW_PART(FriendSearch, search)
  VIEW_PART(FadingTab, friendsPage)
  VIEW_PART(FadingTab, requestsPage)
  VIEW_PART(FadingTab, searchPage)

 public:
  enum Tab { Friends = 0, Requests = 1, Search = 2 };
  Q_ENUM(Tab)

 private:
  VIEW_STATE(int, currentTab)
  VIEW_STATE(QString, FriendsCount)

 public:
  static constexpr int kLimitPerPerk = 20;
  static constexpr double kTick = 10;
  static constexpr double kFade = 0.2;

  FriendsTab();

  // From the profile's friends button.
  static void Open(int tab = Friends);
  // "12/35": the friends and the most that the player may have.
  static QString CountText(const ProfileStats& stats);

  FriendListSection* friends() const { return FriendListSection::Instance(); }

  Q_INVOKABLE void SwitchTabs(int index);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  FadingTab* Page(int index) const;
  void ShowTab(int index);
  Routine Tick();
};
