/*
 * Takes a finished match to its end screen. GameOver logs the result, starts leaving the room
 * unless it is kept, and shows the end screen at once for spectators and for matches without a
 * tier. Otherwise it waits for the last move to be confirmed and reports to the cloud, and the end
 * screen follows from the reply or from giving up. The members set in GameOver serve the report,
 * its retries and the reward claim, which all run later.
 */
#include "match_ui/screen/match_ending.h"

#include "account/player/pelmora_player.h"
#include "account/reporter.h"
#include "app/game_statics.h"
#include "app/online_manager.h"
#include "base/catalogue/tier.h"
#include "cloud/pelmora_cloud_methods.h"
#include "economy/ads/mediation_advertisments_base.h"
#include "engine/clock.h"
#include "engine/text.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "game/match_setup.h"
#include "game/match_statics.h"
#include "match_ui/ending/game_end_ui.h"
#include "match_ui/ending/stats_manager.h"
#include "match_ui/match_analytics.h"
#include "match_ui/screen/in_game_ui_manager.h"
#include "room/colyseus_manager.h"

namespace {

constexpr double LeaveAfterActionConfirmationTimeout = 3;
constexpr int _automaticRetryThreshold = 3;

GameStats& Counters() { return StatsManager::Instance()->GameStats; }

// Callers fill in only what differs between outcomes. The way out and the marble counts are added
// here, so the counters must still hold this match's numbers when the screen opens.
void ShowEndScreen(GameEndUI::Result result) {
  InGameUIManager& screen = *InGameUIManager::Instance();
  result.continueCallback = screen.Bind([&screen] { screen.LeaveGame(); });
  result.enemyKills = Counters().EnemyMarbles;
  result.friendlyKills = Counters().FriendMarbles;
  screen.endScreen().ShowEndScreen(result);
}

void ShowMessage(const QString& title, const QString& message) {
  GenericPopUp::ShowMessage(title, message);
}

// Until the room has confirmed this device's last move, or has had its time for that.
Routine FinalActionFlushed() {
  // The deadline is fixed once, so frames spent waiting do not extend it. The wait ends at the
  // confirmation, after 3 seconds, or as soon as there is no game manager left to ask.
  const double giveUpAt = Clock::Time() + LeaveAfterActionConfirmationTimeout;
  co_await While([giveUpAt] {
    const GameManager* game = GameManager::Instance();
    return game && game->awaitingActionConfirmation && Clock::Time() < giveUpAt;
  });
}

}  // namespace

void MatchEnding::GameOver(bool hasWon) {
  const bool spectating = MatchStatics::Spectating();
  const MatchSetup setup = MatchSetup::Current();
  tierId_ = setup.tier ? setup.tier->Id : QString();
  MatchAnalytics::LogGameComplete(hasWon);
  if (!spectating) {
    MatchAnalytics::LogGamePlayed(hasWon);
    if (setup.mode == MatchStatics::GameType::Friendly) {
      PelmoraCloudMethods::FriendlyGameEnd();
    }
  }
  // A friendly room stays, and its players go back to it from the end screen.
  if (MatchRoom::IsInRoom() && !ColyseusManager::Instance()->StaysAfterMatch()) {
    // Called at once, while the leaving itself waits: a room left now could no longer confirm the
    // final move.
    ColyseusManager::Instance()->LeftByPlayer();
    Start(LeaveRoomAfterFinalActionFlushes());
  }

  // Only a seated player at a table with a tier has a result to book. A spectator is never shown
  // as the winner, whatever hasWon says.
  if (spectating || !setup.tier) {
    return ShowEndScreen({.won = hasWon && !spectating, .spectating = spectating});
  }
  InGameUIManager::DebugLogger.Log(
      Format(hasWon ? "{0}: (Win) ID={1} | EnemyMarbles={2} | FriendMarbles={3}"
                    : "{0}: (Lose) ID={1} | EnemyMarbles={2} | FriendMarbles={3}",
             "GameOver", tierId_, Counters().EnemyMarbles, Counters().FriendMarbles));
  oldCoins_ = PelmoraPlayer::Stats().Coins;
  // Covers the wait for the last move as well. ReportResult shows it again, because a retry by
  // hand comes after it was hidden.
  GenericPopUp::ShowLoading();
  Start(ReportAfterFinalActionFlushes(hasWon));
}

Routine MatchEnding::LeaveRoomAfterFinalActionFlushes() {
  co_await FinalActionFlushed();
  ColyseusManager::Instance()->LeaveRoom();
}

Routine MatchEnding::ReportAfterFinalActionFlushes(bool won) {
  co_await FinalActionFlushed();
  ReportResult(won);
}

void MatchEnding::ReportResult(bool won) {
  const auto booked = Bind([this, won](const ProfileStats& stats) {
    InGameUIManager::DebugLogger.Log(won ? "ShowWinPanel: Successfully won game"
                                         : "ShowLosePanel: Successfully lost game");
    if (won) GameStatics::SetDidWinGame(true);
    GenericPopUp::HideLoading();
    OnlineManager::LogEvent("player_level", "level", qint64(stats.Level()));
    // The gold is the change in the wallet: 500 coins before and 900 after show 400. A loss shows
    // 0, not a negative amount, and its advert asks for a different reward.
    ShowEndScreen({.won = won,
                   .watchAdCallback =
                       Bind([this, won] { WatchAdFor(won ? "Double_Coins" : "Minimize_Losses"); }),
                   .gold = won ? stats.Coins - oldCoins_ : 0});
  });
  GenericPopUp::ShowLoading();
  (won ? PelmoraCloudMethods::WinGame : PelmoraCloudMethods::LoseGame)(
      tierId_, Counters(), booked, Bind([this, won](int status) { OnReportFailed(won, status); }));
}

void MatchEnding::OnReportFailed(bool won, int status) {
  // With a threshold of 3, the first and second failures retry at once and the third opens the
  // popup. The count is not reset, so after a retry by hand each further failure leads straight
  // back to the popup.
  if (++_automaticRetryCount < _automaticRetryThreshold) return ReportResult(won);
  GenericPopUp::HideLoading();
  // Back is switched off because only the two buttons lead on: one reports again, the other opens
  // the end screen.
  GenericPopUp::SimpleMessagePopUp()
      .SetTitle(Translation::Get("Save-Progress-Failed-Title"))
      .SetMessage(Translation::GetRaw("Save-Progress-Failed-Message"))
      .SetType(ButtonType::TwoButtons)
      .SetBackBackable(false)
      .OnSubmit(Translation::Get("Retry"), Bind([=, this] { ReportResult(won); }))
      .OnCancel(Translation::Get("Close"), Bind([=, this] { GiveUpReport(won, status); }))
      .Show();
}

void MatchEnding::GiveUpReport(bool won, int status) {
  const QString details =
      Format(won ? "TierId={0},EnemyMarbles={1},FriendMarbles={2},StatusCode={3}"
                 : "TierId={0},EnemyMarbles={1},FriendMarbles={2}",
             tierId_, Counters().EnemyMarbles, Counters().FriendMarbles, status);
  const QString reason = won ? "Failed Win" : "Failed Lose";
  Reporter::ReportPlayer("Pelmora", PelmoraPlayer::GetUserId(), reason, details);
  InGameUIManager::DebugLogger.LogError(reason + ": " + details);
  // Nothing was booked, so the screen opens in its spectator form, without gold or an advert. It
  // must still open, since it carries the callback that leaves the match.
  ShowEndScreen({.spectating = true});
}

void MatchEnding::WatchAdFor(const QString& rewardId) {
  if (!Ads::Instance()->IsRewardedAdAvailable()) {
    return ShowMessage("WatchAd-NoAds-Title", "WatchAd-NoAds-Message");
  }
  Ads::Instance()->ShowRewardBasedVideo(Bind([this, rewardId](bool watched) {
    // Only a video watched as required leads to a claim; otherwise the end screen stays as it is
    // behind the message.
    watched ? Claim(rewardId) : ShowMessage("WatchAd-Failed-Title", "WatchAd-Failed-Message");
  }));
}

void MatchEnding::Claim(const QString& rewardId) {
  // The end screen changes only with the value from the server's reply, so a failed claim leaves
  // the shown result untouched.
  PelmoraCloudMethods::ClaimReward(
      rewardId, tierId_,
      Bind([](int value) { InGameUIManager::Instance()->endScreen().AfterRewarded(value); }),
      Bind([](int) {
        ShowMessage("General-Error-Occurred-Title", "General-Error-Occurred-Message");
      }));
}
