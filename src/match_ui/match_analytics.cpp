/*
 * Turns the end of a match, or the leaving of one, into analytics events. The parameters come from
 * the current `MatchSetup` and `GameManager` at the moment of the call, so the calls belong before
 * the match is torn down. `LogGameQuit` and `LogGameComplete` share one parameter builder and skip
 * those who did not take part. `LogGamePlayed` raises a counter stored on the device, then logs
 * new players' milestones and the result by mode.
 */
#include "match_ui/match_analytics.h"

#include "app/firebase_analytics_client.h"
#include "app/online_manager.h"
#include "backend/firebase_remote_config_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "base/profile/collective_profile.h"
#include "base/profile/local_player.h"
#include "engine/stored_settings.h"
#include "game/game_manager.h"
#include "game/match_setup.h"
#include "game/match_statics.h"
#include "game/seats/player.h"
#include "kits/attribution/skan_event_tracker.h"
#include "kits/attribution/tenjin_manager.h"

namespace MatchAnalytics {
namespace {

using EventName = FirebaseAnalyticsClient::EventName;
using GameType = MatchStatics::GameType;

QString TierId() {
  const MatchSetup setup = MatchSetup::Current();
  return setup.tier ? setup.tier->Id : QString();
}

// The count is read before it is raised, so each event comes one match after its name says.
void CountMatchOnDevice() {
  SKANEventTracker::OnPlayedGame();
  const int before = StoredSettings::GetInt("played_first_game");
  // The presence of the key marks the first match, since the last line of this function stores the
  // key for good.
  if (!StoredSettings::HasKey("played_first_game")) {
    OnlineManager::LogEvent("played_first_game");
    TenjinManager::LogEvent("played_first_game");
  }
  if (before == 3) {
    OnlineManager::LogEvent("played_three_games");
    TenjinManager::LogEvent("played_three_games");
  }
  if (before == 5) OnlineManager::LogEvent("played_five_games");
  StoredSettings::SetInt("played_first_game", before + 1);
}

void LogNewPlayersGame() {
  const CollectiveProfile* profile = LocalPlayer::Profile();
  if (!profile || !Catalogue::Current) return;
  const ProfileStats& stats = profile->ProfileStats;
  const int threshold = Catalogue::Current->ThresholdsData.FirstGuestGameCountThreshold;
  // Friendly games count towards the threshold but not towards the milestones below. With a
  // threshold of 5, 3 games and 3 friendlies stop here, while 3 and 2 go on.
  if (stats.Games + stats.FriendlyGames > threshold) return;
  // Only 1 and 3 get past this, so the choice of event name below needs no third case.
  if (!stats.ShouldApplyFirstGameSegmentFeature() || (stats.Games != 1 && stats.Games != 3)) return;
  const qint64 bots = std::ranges::count_if(Player::All(), &Player::controlledByAI);
  OnlineManager::LogEvent(
      stats.Games == 1 ? "New_firstgame_done" : "New_thirdgame_done",
      {{"Segment", RemoteValues::NewUserFirstGameSegment}, {"NumberOfBots", bots}});
}

void LogPaidResult(const QString& event) {
  const AnalyticsParameters table{{"TierID", TierId()}, {"RoomID", MatchSetup::Current().room}};
  // An event tier logs two events with the same table. Without a tier the id is empty and this one
  // is skipped.
  if (TierId().contains("Event")) OnlineManager::LogEvent("completed_event_game", table);
  OnlineManager::LogEvent(event, table);
}

}  // namespace

AnalyticsParameters BuildGameEventParameters() {
  const GameManager* game = GameManager::Instance();
  const MatchSetup setup = MatchSetup::Current();
  // Without a `GameManager` the turns are sent as 0, whereas a missing tier or room leaves its
  // parameter out altogether.
  AnalyticsParameters parameters{{"type", MatchStatics::LobbyTypeName(setup.lobby)},
                                 {"mode", setup.complex ? "Complex" : "Basic"},
                                 {"turns", game ? game->turnCount() : 0}};
  if (setup.tier) parameters.push_back({"roomTierID", TierId()});
  if (!setup.room.isEmpty()) parameters.push_back({"roomName", setup.room});
  return parameters;
}

void LogGameQuit(const QString& reason) {
  if (!MatchStatics::IsParticipant()) return;
  AnalyticsParameters parameters = BuildGameEventParameters();
  parameters.push_back({"reason", reason});
  FirebaseAnalyticsClient::LogEvent(EventName::game_quit, parameters);
}

void LogGameComplete(bool won) {
  if (!MatchStatics::IsParticipant()) return;
  AnalyticsParameters parameters = BuildGameEventParameters();
  // Watching outranks the result: `won` is ignored for a participant who is spectating.
  parameters.push_back({"state", MatchStatics::Spectating() ? "Unknown" : won ? "Won" : "Lost"});
  FirebaseAnalyticsClient::LogEvent(EventName::game_complete, parameters);
}

void LogGamePlayed(bool won) {
  CountMatchOnDevice();
  LogNewPlayersGame();
  const MatchSetup setup = MatchSetup::Current();
  const GameType type = setup.mode;
  // An onboarding match is logged as competitive whatever its mode, so this test has to come
  // before the others. A training match outside onboarding matches no branch and logs no result.
  if (type == GameType::Competitive || setup.onboarding) {
    if (!StoredSettings::HasKey("finished_first_game")) {
      // Stored on the first such match, won or lost, so that later ones skip this event.
      StoredSettings::SetInt("finished_first_game", 1);
      OnlineManager::LogEvent("finished_first_game",
                              {{"TierID", TierId()}, {"HasWon", won ? "true" : "false"}});
    }
    LogPaidResult(won ? "won_competitive_game" : "lost_competitive_game");
  } else if (type == GameType::QuickMode) {
    LogPaidResult(won ? "won_quickmode_game" : "lost_quickmode_game");
  } else if (type == GameType::Friendly) {
    OnlineManager::LogEvent(won ? "won_friendly_game" : "lost_friendly_game", "RoomID", setup.room);
  }
}

void LogGameEnded() {
  static const QStringList names = {"Competitive", "Friendly", "Training", "QuickMode"};
  const MatchSetup setup = MatchSetup::Current();
  // The enum's value is the index, so `names` must keep the order of `GameType`, and a new mode
  // needs a name here or the index runs past the list.
  AnalyticsParameters parameters{{"Type", names[int(setup.mode)]}};
  if (setup.mode != GameType::Training) parameters.push_back({"RoomID", setup.room});
  OnlineManager::LogEvent("Game_Ended", parameters);
}

}  // namespace MatchAnalytics
