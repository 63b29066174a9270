/*
 * Claims level rewards and shows them, the rewards of finished events and those of the battle pass
 * through the popup queue. A level claim goes from ClaimLevelUp to the reply and on to
 * ShowLevelUp, with the Hold passed along so that the queue waits. Event rewards form a chain: a
 * closed screen calls ShowEventRewards for the next until the list is empty. claiming_ marks the
 * time between request and reply, when the loading veil is up.
 */
#include "menu/start_up/start_up_rewards.h"

#include "account/player/pelmora_player.h"
#include "app/game_statics.h"
#include "app/online_manager.h"
#include "backend/firebase_remote_config_client.h"
#include "backend/firebase_storage_client.h"
#include "base/catalogue/game_data.h"
#include "cloud/pelmora_cloud_methods.h"
#include "engine/text.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/level_parents.h"
#include "framework/panels/queuing_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "menu/events/event_leaderboard.h"
#include "menu/locks/features.h"
#include "menu/nav/nav_bar.h"
#include "menu/onboarding/onboarding_manager.h"

namespace {

constexpr double kBattlePassDelay = 2.5;
// The first level-up opens most of the menu at once, and names none of it.
constexpr int kFirstLevelWithTiles = 2;

// The last claimed level decides, not the current one: with 1 claimed nothing is announced, even
// at level 5.
bool AnnouncesFeatures(const ProfileStats& stats) {
  return RemoteValues::EnableOnboarding && stats.LastClaimedLevelReward >= kFirstLevelWithTiles &&
         std::ranges::count(stats.ProfileFlags, ProfileStats::FLAG_CREATE_PROFILE) > 0;
}

}  // namespace

void StartUpRewards::ClaimLevelUpRewards() {
  QueuingManager::Instance()->EnqueueHeld(Bind([this](Hold turn) { ClaimLevelUp(turn); }));
}

// The turn lasts until the reveal of what was claimed closes, or the failure's message does.
void StartUpRewards::ClaimLevelUp(Hold turn) {
  const ProfileStats& stats = PelmoraPlayer::Stats();
  // Copied before the request, as ShowLevelUp compares the level claimed until now with the one
  // reached.
  const int claimed = stats.LastClaimedLevelReward;
  if (AnnouncesFeatures(stats)) NewFeatures::Announce(claimed, stats.Level());
  OnboardingManager::Instance()->CheckNewUnlockedFeatures();

  claiming_ = true;
  GenericPopUp::ShowLoading();
  PelmoraCloudMethods::ClaimLevelUpReward(
      Bind([this, claimed, turn](const RewardItemsInfo& granted) {
        ShowLevelUp(claimed, granted, turn);
      }),
      Bind([this, turn](int) {
        EndClaim();
        GenericPopUp::KeyedNotice("General-Error-Occurred").HoldTurn(turn).Show();
      }));
}

// Also for a match that starts before the reply: the veil outlives the scene.
void StartUpRewards::EndClaim() {
  // The flag makes a second call harmless and keeps OnDestroy from hiding a veil that this claim
  // did not show.
  if (std::exchange(claiming_, false)) GenericPopUp::HideLoading();
}

void StartUpRewards::ShowLevelUp(int claimedLevel, const RewardItemsInfo& granted, Hold turn) {
  EndClaim();
  const int level = PelmoraPlayer::Stats().Level();
  OnlineManager::LogEvent("level_up", "currentLevel", level);
  const int wallet_level = MenuCatalogue()->UnlockLevels.Currencies;
  // True just for the claim that crosses the wallet's level: with that level at 3, going from 2 to
  // 4 opens it, going from 3 to 4 does not.
  const bool opens_wallet =
      RemoteValues::EnableOnboarding && claimedLevel < wallet_level && wallet_level <= level;
  GenericPopUp::ShowGenericReward(Format(Translation::Get("Level-Rewards-Title"), level),
                                  Bind([opens_wallet, turn] {
                                    // The wallet's animation is started before the turn is
                                    // released, so the next popup in the queue cannot come ahead
                                    // of it.
                                    if (opens_wallet)
                                      NavBar::Instance()->topBar()->AnimateOnboardingCurrency();
                                    turn.Release();
                                  }),
                                  ConsumeRewardItems(granted));
}

void StartUpRewards::ShowEventRewards() {
  auto& finished = GameStatics::ActiveRewardEvents;
  if (IsLockedUntil(MenuCatalogue()->UnlockLevels.Events) || finished.empty()) return;
  OnlineManager::LogEvent("Shown_popup_after_event");
  // event is a copy, so it outlives the erase, and the entry is gone before the chained call looks
  // for the next.
  const auto event = GameStatics::ActiveRewardEvent = finished.front();
  finished.erase(finished.begin());
  // The image is not used here; the screen just waits for its download before it joins the queue.
  FirebaseStorageClient::GetSpriteFromLocation(
      "Events/Logos/" + event->LogoDimensions.id + ".png", {}, Bind([this](const QImage&) {
        QueuingManager::Instance()->EnqueueHeld(Bind([this](Hold turn) {
          auto* screen = LevelThreeParent::Get<EventLeaderboard>();
          if (!screen) return;
          screen->ShowReward(std::move(turn), BackManager::Lock("EventReward"),
                             Bind([this] { ShowEventRewards(); }));
        }));
      }),
      Bind([event](FirebaseStorageClient::DownloadState) {
        VlDebugLogger::General().LogError(
            Format("[HomePanel]::LoadEventImages : Failed to load event logo, eventId={0}",
                   event->EventId));
      }));
}

void StartUpRewards::ShowBattlePassRewards(const QString& title,
                                           const std::vector<Reward>& rewards) {
  // Copies title and rewards, as the caller's references may be gone after the 2.5 seconds.
  After(kBattlePassDelay, [=, this] {
    QueuingManager::Instance()->Enqueue(
        Bind([=] { GenericPopUp::ShowGenericReward(title, rewards); }));
  });
}
