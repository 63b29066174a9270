#pragma once

#include "framework/panels/hold.h"
#include "framework/panels/level_two_panel.h"
#include "room/lobby/bet_option_element.h"
#include "room/room_session.h"

// What the lobbies share: tabs for the modes, a row of tier cards for each, and a second step with
// the chosen card and the play button.
class TierLobby : public LevelTwoPanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A scene adds it")
  VIEW_STATE(QString, titleKey)
  // The heading over the row: it fades in a moment after the lobby opens, and out for the second
  // step, quicker than the card grows.
  VIEW_STATE(double, titleAlpha)
  // Each is {name, text: by language, icon, lock: by language, or empty}.
  VIEW_STATE(QVariantList, tabs)
  VIEW_STATE(int, tab)
  VIEW_STATE(bool, complex)
  VIEW_STATE(QVariantList, cards)
  // 0 below the screen, 1 in place.
  VIEW_STATE(double, rowSlide, 1)
  VIEW_STATE(BetOptionElement*, selectedTier)
  // 0 in the row, 1 in the second step.
  VIEW_STATE(double, second)
  VIEW_STATE(bool, blocked)
  // A new player first sees the modes as large tiles, and invites nobody.
  VIEW_STATE(bool, onboarding)
  VIEW_STATE(bool, firstStep)
  // The friends who are online, to invite one as partner: each {userId, avatarUrl, name, coins,
  // interactable}, in the order of the friends list.
  VIEW_STATE(QVariantList, friends)
  VIEW_STATE(bool, friendsLoading)
  // The wait for the invited friend's answer: 0 hidden, 1 shown, with the time left from 1 to 0.
  VIEW_STATE(double, third)
  VIEW_STATE(double, timer)
  VIEW_STATE(QString, partnerName)
  VIEW_STATE(QString, partnerId)
  VIEW_STATE(QString, partnerAvatarUrl)
  VIEW_STATE(QString, ownAvatarUrl)

 public:
  // Opens on the first tab.
  void Show(CallBack backCallback = {});

  Q_INVOKABLE void SelectFirst(int index);
  Q_INVOKABLE void SelectTier(BetOptionElement* card);
  Q_INVOKABLE virtual void EnterGame();
  // Opens a room of its own, for the invited partner to join by its id: in the competitive lobby
  // and the quick one alike.
  void EnterCompetitiveGameAfterInvite();
  // Asks the friend of that row to play as partner, at the chosen tier and rules.
  Q_INVOKABLE void InviteFriend(int row);

 protected:
  enum class Mode { Basic, Complex, QuickMode, QuickComplex };
  struct Page {
    Mode mode;
    QVariantMap tab;
    QVariantList cards;
  };

  virtual std::vector<Page> BuildPages() = 0;
  // `look` gives the name, the picture and, with an unlock level, the lock.
  static QVariantMap Tab(Mode look, int unlockLevel = 0);
  QVariantList MakeCards(Tier::Type type);
  // The mode, rules and tier that the player has picked so far.
  const RoomEntry& chosen() const { return chosen_; }

 private:
  bool CanAffordSelectedTier() const;
  bool FollowCatalogue();
  Routine SwitchRow(QVariantList cards);
  Routine MoveSecond(bool in);

  // The partner invitation: the rows of online friends, the wait for the answer, and its end.
  void PopulateOnlineFriends();
  void SetRowInteractable(int row, bool interactable);
  void ListenToAnswer();
  void StopListening();
  Routine ShowThird();
  void HideThird();
  void OnInviteAccepted();
  void OnInviteRejected();

  RoomEntry chosen_;
  std::vector<Page> pages_;
  bool builtForOnboarding_ = false;
  RoutineHandle switching_;
  RoutineHandle thirdStep_;
  Hold thirdLock_;
  Subscription accepted_ = 0;
  Subscription rejected_ = 0;
};
