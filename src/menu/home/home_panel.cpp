/*
 * Fills the home screen and keeps it current. Creation subscribes to the profile, missions, store
 * and deep link events; the start then runs the scene's start-up or the forced update, and opens
 * the public chat. `Activate` does the work that is repeated each time the screen is switched on
 * again. Profile data, gift dots and the chat bubble each have one method that redraws them from
 * the current records, whichever event asked for it.
 */
#include "menu/home/home_panel.h"

#include "account/launch/forced_update.h"
#include "account/player/pelmora_player.h"
#include "app/game_statics.h"
#include "app/online_manager.h"
#include "base/menu_links.h"
#include "base/social/chat_records.h"
#include "engine/text.h"
#include "framework/library/extensions.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/panels/level_parents.h"
#include "framework/panels/panel_events.h"
#include "framework/text/string_extension.h"
#include "framework/text/translation.h"
#include "game/looks/unlockables.h"
#include "menu/home/training_match.h"
#include "menu/nav/nav_bar.h"
#include "menu/start_up/deep_link_manager.h"
#include "menu/start_up/start_up_rewards.h"
#include "menu/start_up/tracking_consent.h"
#include "social/chat/lock_chat_by_level.h"
#include "social/chat/new_chat_ui_system.h"
#include "social/profile/profile_panel.h"
#include "store/tab/store_panel_new.h"

namespace {

constexpr double kOfferDelay = 2.5;
constexpr int kChatPreviewLength = 25;
constexpr auto kNoMessage = "...";

// Cuts to 25 UTF-16 units and adds dots; a message of 25 or fewer comes back whole, which also
// keeps the index below in range.
QString Preview(const QString& message) {
  if (message.size() <= kChatPreviewLength) return message;
  // An emoji outside the basic plane takes two units. If it sits at 24 and 25, a cut at 25 would
  // leave half of it, so the cut moves to 24.
  const bool halves_emoji = message[kChatPreviewLength].isLowSurrogate();
  return message.left(kChatPreviewLength - halves_emoji) + "...";
}

std::optional<QColor> FontColor(int index) {
  const auto& colors = Unlockables::Shipped().FontColors;
  // The index comes with the chat message, so one outside the table gives no colour instead of a
  // read out of bounds.
  if (index < 0 || index >= std::ssize(colors)) return {};
  return ParseColor(colors[index].FontColor);
}

}  // namespace

HomePanel::HomePanel()
    : Screen(Layer::Scene),
      friendlyButton_(new HomeButton(this)),
      competitiveButton_(new HomeButton(this)),
      quickModeButton_(new HomeButton(this)),
      dailyRewardButton_(new HomeButton(this)),
      storeButton_(new HomeButton(this)),
      offersButton_(new HomeButton(this)),
      battlePassButton_(new HomeButton(this)),
      eventsButton_(new HomeButton(this)),
      seasonPassButton_(new HomeButton(this)),
      profileButton_(new HomeButton(this)),
      chatButton_(new HomeButton(this)),
      onboarding_(Add<OnboardingManager>()),
      rewards_(Add<StartUpRewards>()),
      trackingConsent_(Add<TrackingConsent>()),
      chatLock_(new LockChatByLevel(this)) {
  // The screen is looked up at the call and not captured, because this hook is static and outlives
  // the panel, which is made again with the next menu scene.
  MenuLinks::MarkDailyReward = [](bool claimable) {
    if (auto* home = LevelOneParent::Get<HomePanel>()) {
      home->dailyRewardButton()->set_indicator(claimable);
    }
  };
  MenuLinks::StartTraining = [](const MatchSetup& setup) { TrainingMatch::Start(setup); };
  NavBar::HappyTabShown.Subscribe(this, [this] {
    // Counted first, then compared: with the limit at 6, a count of 5 becomes 6 and shows nothing,
    // and the next one makes 7 and brings the offer.
    if (++GameStatics::HappyEvents > kHappyEventsBeforeOffer) ShowPurchasePopup();
  });
}

QObject* HomePanel::chatLock() const { return chatLock_; }

void HomePanel::OnCreate() {
  PelmoraPlayer::MiniProfileChanged.Subscribe(this, [this] { FillProfileData(); });
  PelmoraPlayer::PlayerStatsUpdated.Subscribe(this, [this] { FillProfileData(); });
  // The dot is set again when missions arrive; the start-up also sets it from what is already
  // there.
  PelmoraPlayer::MissionsDelivered.Subscribe(this, [this] { MarkCompletedMissions(); });
  StoreGifts::Marked.Subscribe(this, [this](bool ready) { storeButton_->set_indicator(ready); });
  DeepLinkManager::SeasonPassDeepLinkActivated.Subscribe(this,
                                                         [this] { OpenSeasonPassForDequeue(); });
}

void HomePanel::OnStart() {
  // A pending forced update replaces the start-up altogether, so the buttons are then never wired
  // and no start-up popup is scheduled.
  GameStatics::PendingForceUpdate ? ForcedUpdate::ShowForceUpdatePopup() : StartUp();
  // From here on `OnEnable` may activate the screen. Being switched on before the start does
  // nothing, as the start activates it itself.
  startedUp_ = true;
  Activate();
  // Null puts the placeholder in the bubble until a message comes.
  NewChatUISystem_OnPublicLastMessageUpdated(nullptr);
  // Under a section the bubble is not seen, and would only be laid out again for each message
  // of a busy chat: it takes the newest when the section closes.
  NewChatUISystem::OnPublicLastMessageUpdated.Subscribe(
      this, [this](const NewThreadMessage& message) {
        // Kept as a copy, since it may be drawn long after this call, when the section over the
        // screen closes.
        newestChatMessage_ = message;
        if (!LevelTwoParent::IsAnyShowing()) NewChatUISystem_OnPublicLastMessageUpdated(&message);
      });
  PanelEvents::SectionClosing.Subscribe(this, [this] {
    if (newestChatMessage_) NewChatUISystem_OnPublicLastMessageUpdated(&*newestChatMessage_);
  });
  // Comes after both subscriptions, so that a message delivered as the chat starts is not missed.
  NewChatUISystem::StartPublicChat();
}

void HomePanel::OnEnable() {
  if (startedUp_) Activate();
}

// Runs at the end of the start and at each later enabling, so what it calls must bear repetition.
// An offer already earned by the happy count is shown after a delay.
void HomePanel::Activate() {
  FillProfileData();
  CheckGiftsStatus();
  if (GameStatics::HappyEvents > kHappyEventsBeforeOffer) {
    After(kOfferDelay, [this] { ShowPurchasePopup(); });
  }
  ProfilePanel::ProfilePanelOnEnable();
  OnlineManager::LogScreenView("HomePanel");
}

void HomePanel::FillProfileData() {
  const ProfileStats& stats = PelmoraPlayer::Stats();
  set_playerName(FixRtlLetters(PelmoraPlayer::GetDisplayName()));
  set_level(Format(Translation::Get("Level-Chip"), stats.Level()));
  set_levelFill(stats.LevelProgress());
  set_levelFillText(stats.LevelProgressText());
  set_userId(PelmoraPlayer::MiniProfile().UserId);
  set_avatarUrl(PelmoraPlayer::MiniProfile().AvatarUrl);
  set_hasSeasonPass(stats.HasSeasonPass());
  // Refreshed along with the level and the rest of the profile, so the lock is brought up to date
  // whenever the statistics change.
  chatLock_->Refresh();
}

void HomePanel::MarkCompletedMissions() {
  const MissionsStats& missions = PelmoraPlayer::LocalPlayer().MissionsStats;
  seasonPassButton_->set_indicator(!missions.CompletedMissionIds.empty());
}

void HomePanel::CheckGiftsStatus() {
  const FreeGift daily = FreeGift::Daily();
  const FreeGift weekly = FreeGift::Weekly();
  // Renewing is repeated at each activation: a gift that is ready is passed over, and one that
  // waits has its earlier reminder replaced.
  reminders_.Renew(daily);
  reminders_.Renew(weekly);
  // The store's slots mark its first category and, through `Marked`, this screen's store button.
  if (auto* store = LevelOneParent::Get<StorePanelNew>()) return store->gifts()->SetUp();
  // Reached without a store tab: the dot is then worked out here, lit if either gift is ready.
  storeButton_->set_indicator(daily.IsReadyToClaim() || weekly.IsReadyToClaim());
}

// The message is shortened before its markup is escaped, so the limit counts the characters as
// written and the cut cannot fall inside an escape sequence.
void HomePanel::NewChatUISystem_OnPublicLastMessageUpdated(const NewThreadMessage* chatMessage) {
  // Set first, so that both a null message and one with an unknown colour leave the placeholder
  // and not the previous message.
  set_chatBubbleLastMessageText(kNoMessage);
  if (!chatMessage) return;
  const auto color = FontColor(chatMessage->FontColor);
  if (!color) {
    return VlDebugLogger::General().LogError(
        Format("A chat message has the unknown font colour {0}", chatMessage->FontColor));
  }
  // In reading order: the label lays it out from the language's side, so the sender leads in
  // both. Each part is isolated, since either may be written in the other script.
  set_chatBubbleLastMessageText(
      Extensions::TMPColor(IsolateName(EscapeMarkup(chatMessage->DisplayName)), *color) + ": " +
      IsolateName(EscapeMarkup(Preview(chatMessage->Message))));
}

void HomePanel::ShowIOSAppTrackingPermission(bool forceShow) {
  trackingConsent_->Ask(IOSNative::CheckPermission(IOSNative::iOSPermission::AppTransparency),
                        forceShow);
}
