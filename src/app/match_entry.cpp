/*
 * Books the start of a match: its analytics, the guest's game count and the entry fee. Install
 * sets the hook through which an opening match gets a MatchEntry and has Enter called. Enter logs
 * the start for a participant, then goes on to the paid steps for competitive, quick and
 * onboarding matches. EnterFirebaseGame asks for the entry and, after a failure, schedules itself
 * again with a growing pause.
 */
#include "app/match_entry.h"

#include <algorithm>

#include "app/firebase_analytics_client.h"
#include "app/online_manager.h"
#include "backend/firebase_remote_config_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/catalogue/tier.h"
#include "base/profile/collective_profile.h"
#include "base/profile/local_player.h"
#include "engine/clock.h"
#include "engine/stored_settings.h"
#include "framework/library/vl_debug_logger.h"
#include "game/game_manager.h"
#include "game/match_services.h"
#include "game/match_setup.h"
#include "game/match_statics.h"
#include "game/seats/player.h"
#include "game/seats/player_basic_info.h"

namespace {

using LobbyType = MatchStatics::LobbyType;

constexpr int kNotEnoughMoney = 215;
// The pause before the next attempt doubles up to this. The room charged the fee as the match
// began, and an attempt only asks whether it did, so a repeat costs nothing.
constexpr double kLongestPauseSeconds = 10;
// Past this, as after a while in the background, the match has gone on without the answer.
constexpr qint64 kLongestSafeGapMs = 60'000;

// Empty when no tier is selected, so callers need no null check.
QString TierId() {
  return MatchStatics::SelectedTier() ? MatchStatics::SelectedTier()->Id : QString();
}

void LogGameStart() {
  AnalyticsParameters parameters{{"type", MatchStatics::LobbyTypeName()},
                                 {"mode", MatchStatics::ComplexMode() ? "Complex" : "Basic"}};
  if (MatchStatics::SelectedTier()) parameters.push_back({"roomTierID", TierId()});
  if (!MatchStatics::CurrentRoom().isEmpty()) {
    parameters.push_back({"roomName", MatchStatics::CurrentRoom()});
  }
  FirebaseAnalyticsClient::LogEvent(FirebaseAnalyticsClient::EventName::game_start, parameters);
}

void LogNewPlayersGame() {
  const CollectiveProfile* profile = LocalPlayer::Profile();
  if (!profile || !Catalogue::Current) return;
  const ProfileStats& stats = profile->ProfileStats;
  const int threshold = Catalogue::Current->ThresholdsData.FirstGuestGameCountThreshold;
  // Friendly games count towards the threshold too: at a threshold of 3, two games and one
  // friendly already end the logging.
  if (stats.Games + stats.FriendlyGames >= threshold) return;
  // Games holds the number before this match, so 0 means the first game and 2 the third; the
  // second is not logged.
  if (!stats.ShouldApplyFirstGameSegmentFeature() || (stats.Games != 0 && stats.Games != 2)) return;

  // Counts the players seated at this moment, so the seats must be filled before Enter runs.
  const qint64 bots = std::ranges::count_if(Player::All(), &Player::controlledByAI);
  OnlineManager::LogEvent(
      stats.Games == 0 ? "New_firstgame_start" : "New_thirdgame_start",
      {{"Segment", RemoteValues::NewUserFirstGameSegment}, {"NumberOfBots", bots}});
}

void LogPaidGame() {
  if (!MatchSetup::Current().partner.isEmpty()) OnlineManager::LogEvent("invited_friend_success");
  // The stored key lets this event out once, until the stored settings are cleared.
  if (!StoredSettings::HasKey("entered_first_game")) {
    StoredSettings::SetInt("entered_first_game", 1);
    OnlineManager::LogEvent("entered_first_game");
  }
  const AnalyticsParameters table{{"TierID", TierId()}, {"RoomID", MatchStatics::CurrentRoom()}};
  if (TierId().contains("Event")) OnlineManager::LogEvent("played_event_game", table);
  LogNewPlayersGame();
  OnlineManager::LogEvent("played_competitive_game", table);
}

}  // namespace

void MatchEntry::Install() {
  MatchServices::EnterMatch = [](Component& match) { match.Add<MatchEntry>()->Enter(); };
}

void MatchEntry::Enter() {
  if (MatchStatics::IsParticipant()) LogGameStart();

  const LobbyType lobby = MatchStatics::SelectedLobbyType();
  // An onboarding match takes the paid path whatever its lobby type is.
  if (lobby != LobbyType::Competitive && lobby != LobbyType::QuickMode &&
      !MatchSetup::Current().onboarding) {
    return;
  }
  LogPaidGame();
  if (MatchServices::IsAnonymous && MatchServices::IsAnonymous()) {
    StoredSettings::SetInt("Guest_Game_Count", StoredSettings::GetInt("Guest_Game_Count") + 1);
  }
  // Without the hook or a selected tier there is no entry to ask for, and the match simply goes
  // on.
  if (MatchServices::EnterGame && MatchStatics::SelectedTier()) EnterFirebaseGame();
}

void MatchEntry::EnterFirebaseGame() {
  MatchServices::EnterGame(
      TierId(), {}, Bind([this](int status) {
        GameManager::DebugLogger.Log("[EnterFirebaseGame]:: Failed to join the game");
        // Asking again would not bring the player more money, so this status ends the attempts.
        if (status == kNotEnoughMoney) return;
        // A network that is away for a while must not leave the match unpaid, so that its result
        // counts; once the match is over, an entry would open a new one.
        const double pause =
            std::min(kLongestPauseSeconds, double(1 << std::min(timesTriedToEnterGame_++, 4)));
        // The pauses run 1, 2, 4 and 8 seconds; from the fifth failure on, 1 << 4 gives 16, which
        // is cut to 10. Holding the shift at 4 keeps it from overflowing however often the entry
        // fails. The time of the failure is captured here, so that the callback can tell how long
        // the pause really took.
        After(pause, [this, failedAt = Clock::UnixMs()] {
          const GameManager* game = GameManager::Instance();
          // The match can end or its manager disappear during the pause, so both are looked up
          // afresh.
          if (!game || game->gameOver) return;
          if (Clock::UnixMs() - failedAt > kLongestSafeGapMs) {
            return GameManager::DebugLogger.LogError("[EnterFirebaseGame]:: Gave up on the fee");
          }
          EnterFirebaseGame();
        });
      }));
}
