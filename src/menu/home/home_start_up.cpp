// What the home screen does once for each menu scene. The order of the scheduled steps is the order
// in which their popups queue up.

#include "account/player/pelmora_player.h"
#include "account/sign_in/authentication.h"
#include "app/game_statics.h"
#include "backend/firebase_remote_config_client.h"
#include "base/catalogue/game_data.h"
#include "economy/ads/mediation_advertisments_base.h"
#include "economy/gifts/seven_days_login_popup.h"
#include "economy/reveal/new_generic_rewards_panel.h"
#include "economy/rewarded_gifts/rewarded_gifts.h"
#include "engine/json.h"
#include "engine/random.h"
#include "engine/stored_settings.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/panels/over_scenes_element.h"
#include "framework/panels/queuing_manager.h"
#include "framework/popups/files_set_aside.h"
#include "game/match_statics.h"
#include "menu/challenge_pass/battle_pass_manager.h"
#include "menu/daily_gift/daily_gift_panel.h"
#include "menu/events/events_panel.h"
#include "menu/home/home_panel.h"
#include "menu/locks/features.h"
#include "menu/nav/nav_bar.h"
#include "menu/over_scenes_feed.h"
#include "menu/start_up/deep_link_manager.h"
#include "menu/start_up/notices.h"
#include "menu/start_up/start_up_rewards.h"
#include "room/colyseus_manager.h"
#include "social/guilds/guild_manager.h"
#include "social/support/helpshift_manager.h"
#include "store/offers_popup/purchase_popups.h"
#include "store/tab/store_panel_new.h"

namespace {

constexpr double kPopupDelay = 2.5;
constexpr double kSeasonPassNewsDelay = 2.6;
constexpr double kDeepLinkDelay = 2.3;
// Orders that an earlier run paid for and never saw fulfilled.
constexpr double kPendingOrdersDelay = 3;
constexpr double kDeepLinkRetrySeconds = 0.5;
constexpr int kRevealedRows = 6;
constexpr auto kGuestGamesKey = "Guest_Game_Count";
constexpr auto kLinkPromptsKey = "LinkAccountPanel_Show_count";

// The first prompt is due once the count reaches the first threshold, later ones at exact
// distances from it. With thresholds 3 and 4, a prompt at 3 games moves the stored count to 4; the
// next is due at 3 + 1 * 5 = 8, which is four more games.
bool IsLinkPromptDue(int games, int prompts, const ThresholdsData& thresholds) {
  const int beyond_first = games - thresholds.FirstGuestGameCountThreshold;
  if (beyond_first < 0) return false;
  return prompts == 0 || beyond_first == qint64(prompts) * (thresholds.GuestGameCountThreshold + 1);
}

}  // namespace

// The order matters in places: the values are reset before the buttons are wired, the buttons are
// wired before the season pass lock is read, and the events are gathered before the popups are
// scheduled.
void HomePanel::StartUp() {
  if (OnboardingManager::IsGuidanceDue()) onboarding_->StartOnboarding();
  MarkCompletedMissions();
  // The flag is taken and cleared in one step, so a later menu scene does not welcome the same
  // profile again.
  if (std::exchange(GameStatics::IsNewProfile, false)) WelcomeNewProfile();
  RefreshAccount();
  // Back from a friendly match, the player is still in its room, whose waiting room is open.
  const bool inRoom = ColyseusManager::Instance()->StaysAfterMatch();
  // A player who is still in a room keeps the match values, and further down is not reported as
  // merely online.
  if (!inRoom) GameStatics::ResetValues();
  WireButtons();
  if (!seasonPassButton_->IsLocked()) {
    After(kSeasonPassNewsDelay, [this] { ShowSeasonPassNewsPopup(); });
  }
  if (auto* store = LevelOneParent::Get<StorePanelNew>()) store->Init();
  CheckRateUs();
  if (!inRoom) PelmoraPlayer::UpdatePlayerState(SocialNetwork::PlayerState::Online);
  CheckEvents();
  Start(PurchasePopups::CheckOffers());
  CheckCustomSplash();
  SchedulePopups();
  After(GuildManager::kNotificationsAfter,
        [] { GuildManager::Instance()->SubscribeNotifications(); });
  GuildManager::Instance()->GetGuildProfileData();
}

void HomePanel::WelcomeNewProfile() {
  PelmoraPlayer::Stats().AddFlag(ProfileStats::FLAG_CREATE_PROFILE);
  set_reveal(Add<VerticalReveal>(kRevealedRows));
  // Back to null when the entrance ends, which tells the view that no reveal is running.
  reveal_->OnRevealed = Bind([this] { set_reveal(nullptr); });
}

void HomePanel::RefreshAccount() {
  // The flag is static, so it outlasts the panel: the first menu of the run takes this branch, and
  // later menus fetch the inventory and the unread support messages instead.
  if (std::exchange(isFirstTime_, false)) {
    NavBar::Instance()->topBar()->ShowWallet(/*instant=*/false);
    GameStatics::HappyEvents = Random::Shared().Range(5, 7);
    // Once a run, at its first menu: where the phone has asked already, this only turns tracking
    // on.
    ShowIOSAppTrackingPermission(/*forceShow=*/false);
    return;
  }
  PelmoraPlayer::GetPlayerInventory();
  if (HelpshiftManager* support = HelpshiftManager::Instance()) support->GetUnreadMessageCount();
}

// Asks after a win, once enough sessions have been opened. The next eligible session is set when
// the prompt is scheduled, not when it is seen: at session 10 with an interval of 3, it becomes 10
// + 6 = 16.
void HomePanel::CheckRateUs() {
  const int opened = GameStatics::APP_OPENED_COUNT();
  if (GameStatics::DidWinGame() && opened >= GameStatics::NextRateUsEligibleSession()) {
    After(kPopupDelay, [this] { RateUs(); });
    GameStatics::SetNextRateUsEligibleSession(opened +
                                              int(2 * RemoteValues::RateUsSessionInterval));
  }
  // Cleared whether or not the prompt was due, so a win counts for the one menu scene that follows
  // it.
  GameStatics::SetDidWinGame(false);
}

void HomePanel::CheckEvents() {
  // Both lists are static and still hold the previous scene's events, so they are emptied before
  // they are filled again.
  GameStatics::ActiveEvents.clear();
  GameStatics::ActiveRewardEvents.clear();
  const auto catalogue = MenuCatalogue();
  const ProfileStats& stats = PelmoraPlayer::Stats();
  // Skipping hides events from the active list alone; the reward pages of events the player
  // registered in are still gathered.
  const bool skipping = JDateTime::NowTimestamp() <= stats.SkipEventsUntil;
  for (const Events& event : catalogue->Events) {
    // Shares ownership of the whole catalogue while pointing at one event inside it, so the event
    // stays valid in the lists even if a newer catalogue takes over.
    const std::shared_ptr<const Events> held(catalogue, &event);
    if (!skipping && (event.IsActive() || event.IsRegistrationActive())) {
      GameStatics::ActiveEvents.push_back(held);
    }
    if (event.IsRewardPageActive() && stats.IsEventRegistered(event.EventId)) {
      GameStatics::ActiveRewardEvents.push_back(held);
    }
  }
  // Subscribed before the tab is refreshed, so that a change raised while the cards are built
  // reaches the button.
  EventsPanel::IndicatorChanged.Subscribe(this,
                                          [this](bool lit) { eventsButton()->set_indicator(lit); });
  if (auto* tab = LevelTwoParent::Get<EventsPanel>(); tab && !GameStatics::ActiveEvents.empty()) {
    tab->RefreshEvents();
  }
  // Comes after the loop that fills the reward events.
  rewards_->ShowEventRewards();
}

void HomePanel::CheckCustomSplash() {
  const GameData::CustomSplash splash = MenuCatalogue()->Splash;
  // Without an id there is no splash to store, and whatever was stored earlier stays.
  if (splash.Dimensions.id.isEmpty()) return;
  // Stored before the overlay is told to set its splash.
  StoredSettings::SetString(OverScenesFeed::kSplashKey, ToJsonText(splash));
  OverScenesElement::Instance()->SetEventSplash();
}

void HomePanel::SchedulePopups() {
  After(kPopupDelay, [this] { TellOfFilesSetAside(this); });
  After(kPopupDelay, [this] { CheckScheduledMaintenance(this); });
  Ads::Instance()->SetBannerConfig(RemoteValues::BannerAdConfig);
  if (auto* gifts = LevelThreeParent::Get<RewardedGifts>()) gifts->Init();
  if (DeepLinkManager::SeasonPassDeepLinkActionActivated()) {
    // Takes its place in the queue at once, while the steps below wait before they queue anything,
    // and then spends its own delay inside its turn.
    QueuingManager::Instance()->Enqueue(
        Bind([this] { After(kDeepLinkDelay, [this] { OpenSeasonPassForDequeue(); }); }));
  }
  const ProfileStats& stats = PelmoraPlayer::Stats();
  // One of three: level rewards come first, then the challenge rewards, and the mystery boxes are
  // looked at if the challenge check returns false.
  if (stats.LastClaimedLevelReward < stats.Level()) {
    After(kPopupDelay, [this] { rewards_->ClaimLevelUpRewards(); });
  } else if (!BattlePassManager::CheckBattlePassRewards(*rewards_)) {
    After(kPopupDelay, NewGenericRewardsPanel::CheckMysteryBoxes);
  }
  After(kPopupDelay, [this] { ShowChurnPanel(); });
  After(kPendingOrdersDelay, [this] { ProcessPendingOrders(); });
  if (SevenDaysLoginPopup::IsDue()) After(kPopupDelay, [this] { ShowSevenDaysLoginPopup(); });
  After(kPopupDelay, DailyGiftPanel::QueueIfDue);
  CheckGuestLinkPrompt();
}

void HomePanel::CheckGuestLinkPrompt() {
  // Concerns guests with a stored game count; without the key, or once signed in with an account,
  // nothing is read or written.
  if (!StoredSettings::HasKey(kGuestGamesKey) || !Authentication::IsAnonymous()) return;
  const int games = StoredSettings::GetInt(kGuestGamesKey);
  const int prompts = StoredSettings::GetInt(kLinkPromptsKey);
  if (!IsLinkPromptDue(games, prompts, MenuCatalogue()->ThresholdsData)) return;
  After(kPopupDelay, [this] { ShowLinkAccountPopup(); });
  // Both counters move on as the prompt is scheduled. The extra game is what the `+ 1` in
  // `IsLinkPromptDue` makes up for, so the two must change together.
  StoredSettings::SetInt(kLinkPromptsKey, prompts + 1);
  StoredSettings::SetInt(kGuestGamesKey, games + 1);
}

void HomePanel::ShowPurchasePopup() { PurchasePopups::ShowPurchasePopup(); }

// Clears the way before opening: while a section or a popup is showing, it goes back one step and
// tries again half a second later. With a popup over a section that each close in one step, the
// season opens on the third try.
void HomePanel::OpenSeasonPassForDequeue() {
  DeepLinkManager::SetSeasonPassDeepLinkActionActivated(false);
  if (!LevelTwoParent::IsAnyShowing() && !LevelThreeParent::IsAnyShowing()) {
    return OpenSeasonPass(/*shouldDequeue=*/true);
  }
  BackManager::Back();
  After(kDeepLinkRetrySeconds, [this] { OpenSeasonPassForDequeue(); });
}
