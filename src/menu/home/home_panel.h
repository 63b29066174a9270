#pragma once

#include <optional>

#include "base/social/chat_records.h"
#include "engine/screen.h"
#include "menu/home/free_gifts.h"
#include "menu/home/home_button.h"
#include "menu/home/vertical_reveal.h"
#include "menu/onboarding/onboarding_manager.h"

class StartUpRewards;
class TrackingConsent;

// The home tab: the player's card, the ways into a match and the doors to all else. It is made
// afresh with every menu scene, and runs that scene's start-up.
class LockChatByLevel;

class HomePanel : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  VIEW_PART(HomeButton, friendlyButton)
  VIEW_PART(HomeButton, competitiveButton)
  VIEW_PART(HomeButton, quickModeButton)
  VIEW_PART(HomeButton, dailyRewardButton)
  VIEW_PART(HomeButton, storeButton)
  VIEW_PART(HomeButton, offersButton)
  VIEW_PART(HomeButton, battlePassButton)
  VIEW_PART(HomeButton, eventsButton)
  VIEW_PART(HomeButton, seasonPassButton)
  VIEW_PART(HomeButton, profileButton)
  VIEW_PART(HomeButton, chatButton)
  // The chat's lock, which the view reads by name: its type is the chat's.
  Q_PROPERTY(QObject* chatLock READ chatLock CONSTANT)
  VIEW_PART(OnboardingManager, onboarding)
  // Null unless the screen is making its entrance.
  VIEW_STATE(VerticalReveal*, reveal)

  VIEW_STATE(QString, playerName)
  VIEW_STATE(QString, userId)
  VIEW_STATE(QString, avatarUrl)
  VIEW_STATE(bool, hasSeasonPass)
  VIEW_STATE(QString, level)
  VIEW_STATE(double, levelFill)
  VIEW_STATE(QString, levelFillText)
  // Markup.
  VIEW_STATE(QString, chatBubbleLastMessageText)

 public:
  QObject* chatLock() const;
  // With more than this many, the player is in the mood for an offer.
  static constexpr int kHappyEventsBeforeOffer = 6;

  HomePanel();

  void CheckGiftsStatus();
  // Null for no message.
  void NewChatUISystem_OnPublicLastMessageUpdated(const NewThreadMessage* chatMessage);
  void ShowIOSAppTrackingPermission(bool forceShow);
  StartUpRewards* rewards() const { return rewards_; }

  // home_start_up.cpp
  static void CheckCustomSplash();
  void ShowPurchasePopup();
  void OpenSeasonPassForDequeue();

  // start_up/start_up_prompts.cpp: the start-up's prompts, each through the popup queue.
  void RateUs();
  void ShowChurnPanel();
  void ShowSevenDaysLoginPopup();
  void ShowLinkAccountPopup();
  void ShowSeasonPassNewsPopup();
  void ProcessPendingOrders();
  // The season's screen, or a word that no season runs. With `shouldDequeue` it gives the
  // queue's turn back when it closes.
  void OpenSeasonPass(bool shouldDequeue);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void Activate();
  void FillProfileData();
  void MarkCompletedMissions();

  // home_buttons.cpp
  void WireButtons();
  void OpenChallenges();
  void OpenEvents();

  // home_start_up.cpp
  void StartUp();
  void WelcomeNewProfile();
  void RefreshAccount();
  void CheckRateUs();
  void CheckEvents();
  void SchedulePopups();
  void CheckGuestLinkPrompt();

  static inline bool isFirstTime_ = true;
  StartUpRewards* rewards_;
  TrackingConsent* trackingConsent_;
  LockChatByLevel* chatLock_;
  std::optional<NewThreadMessage> newestChatMessage_;
  GiftReminders reminders_;
  bool startedUp_ = false;
};
