/*
 * Carries a lost room through to a return or a departure. A loss shows the panel and, outside a
 * friendly lobby, starts a countdown; a tap or a late room starts a resync, whose outcome comes
 * back as a room event that closes the episode or tries again. Two times are kept apart: one
 * bounds the reconnect window, the other measures downtime for analytics.
 */
#include "match_ui/connection/match_connection.h"

#include "app/firebase_analytics_client.h"
#include "engine/clock.h"
#include "framework/panels/back_manager.h"
#include "framework/panels/over_scenes_element.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/translation.h"
#include "game/game_manager.h"
#include "game/match_setup.h"
#include "game/match_statics.h"
#include "match_ui/match_analytics.h"
#include "match_ui/match_links.h"
#include "match_ui/popups/in_game_popups.h"
#include "room/colyseus_manager.h"
#include "room/colyseus_wrapper.h"
#include "room/room_events.h"

namespace {

using EventName = FirebaseAnalyticsClient::EventName;

constexpr double GiveUpReconnectingAfterSeconds = 60;
constexpr int reconnectFailedThreshold = 15;
constexpr double kClearBacksDelay = 0.25;

// Takes its own copy of the parameters, so the two entries added here do not reach the caller's
// list.
void LogFriendlyGameJoined(AnalyticsParameters parameters, bool reseat) {
  parameters.push_back({"seat_index", MatchStatics::PlayerIndex()});
  parameters.push_back({"reseat", reseat});
  FirebaseAnalyticsClient::LogEvent(EventName::friendly_game_joined, parameters);
}

}  // namespace

void MatchConnection::OnCreate() {
  panel_->ReconnectTapped.Subscribe(this, [this] { Reconnect(); });
  panel_->LeaveTapped.Subscribe(this, [this] { Leave(); });
  RoomEvents::ConnectionLost.Subscribe(this, [this] { ShowNoConnectionPopup(); });
  RoomEvents::RejoinFailed.Subscribe(this, [this] { OnRejoinFailed(); });
  RoomEvents::Resynced.Subscribe(this, [this](bool isReseat, bool joinedMidGame) {
    countdown_.Stop();
    panel_->Hide();
    // Forgetting the first loss closes the window, so the next loss gets a full sixty seconds
    // again.
    firstDisconnectTime_.reset();
    LogGameReconnect(isReseat, joinedMidGame);
  });
  // Within the window the player still wants the seat, whether or not they have tapped again.
  RoomEvents::LateRoomArrived.Subscribe(this, [this] {
    if (panel_->shown()) Reconnect();
  });
  MatchEvents::InactivityKick.Subscribe(this, [this] { DisconnectWhenInactive(); });
}

void MatchConnection::ShowNoConnectionPopup() {
  LogGameDisconnect();
  MatchLinks::CleanPopups();
  GenericPopUp::HideLoading();
  // A room that is lost before the first deal would leave the panel under the loading screen.
  OverScenesElement& overlay = *OverScenesElement::Instance();
  if (overlay.CurrentLoadingState == OverScenesElement::LoadingState::Shown) overlay.HideAll();
  BackManager::DelayedClearAllBacks(kClearBacksDelay);
  // Just after the clearing, which opens the lock that the panel holds.
  After(kClearBacksDelay, [this] { panel_->HoldBack(); });
  // Each showing allows a full set of attempts again, although the window goes on from the first
  // loss.
  timesTryingToReconnect_ = 0;
  if (GameManager* game = GameManager::Instance()) game->ForgetInactivity();

  panel_->Show();
  countdown_.Stop();
  // In a friendly lobby there is no time limit: the panel waits for the player to choose.
  if (!MatchSetup::Current().InFriendlyLobby()) countdown_ = Start(CountDown());
}

// Counts to a fixed end rather than from each showing. With a first loss at 100 and another at
// 130, the end stays at 160 and 30 seconds are left. Once the end has passed, the loop is skipped
// and the player leaves at once.
Routine MatchConnection::CountDown() {
  if (!firstDisconnectTime_) firstDisconnectTime_ = Clock::RealTime();
  const double end = *firstDisconnectTime_ + GiveUpReconnectingAfterSeconds;
  panel_->StartCountdown(end - Clock::RealTime());
  while (Clock::RealTime() < end) {
    // Rounded up, so 0.4 seconds left still reads as 1.
    panel_->set_secondsLeft(qCeil(end - Clock::RealTime()));
    co_await NextFrame();
  }
  Leave();
}

void MatchConnection::Reconnect() {
  // Without a room there is nothing to rejoin, so the panel comes back instead of a loading popup.
  if (MatchSetup::Current().room.isEmpty()) return ShowNoConnectionPopup();
  // The window cannot run out during an attempt; only another showing of the panel resumes it.
  countdown_.Stop();
  panel_->Hide();
  ColyseusManager::Instance()->ResyncBegan();
  GenericPopUp::ShowLoading();
  ColyseusWrapper::Instance()->ReconnectToRoom(
      Bind([] { ColyseusManager::Instance()->OnReconnected(false); }));
}

// Failures 1 to 14 each try again at once, and the fifteenth leaves.
void MatchConnection::OnRejoinFailed() {
  ++timesTryingToReconnect_ < reconnectFailedThreshold ? Reconnect() : Leave();
}

void MatchConnection::Leave() {
  countdown_.Stop();
  panel_->Hide();
  MatchLinks::LeaveGame();
}

void MatchConnection::DisconnectWhenInactive() {
  MatchAnalytics::LogGameQuit(MatchAnalytics::QuitReasonInactivityKick);
  // The room is left before the popup is answered. Back cannot close the popup, so its button
  // leads on to `Leave`.
  if (ColyseusWrapper::IsInRoom()) {
    ColyseusManager::Instance()->LeftByPlayer();
    ColyseusManager::Instance()->LeaveRoom();
  }
  ColyseusManager::HaltTable();
  MatchLinks::LeaveVoice();
  GenericPopUp::KeyedNotice("Inactivity-Kicked-Popup")
      .SetBackBackable(false)
      .OnSubmit(Translation::Get("Leave"), Bind([this] { Leave(); }))
      .Show();
}

void MatchConnection::LogGameDisconnect() {
  // Logs one disconnect per outage: further losses before the return are dropped, so the downtime
  // counts from the first.
  if (loggedDisconnectTime_ || !MatchStatics::IsParticipant()) return;
  returnedUnseated_ = false;
  loggedDisconnectTime_ = Clock::RealTime();
  FirebaseAnalyticsClient::LogEvent(EventName::game_disconnect,
                                    MatchAnalytics::BuildGameEventParameters());
}

void MatchConnection::LogGameReconnect(bool isReseat, bool joinedMidGame) {
  const bool participant = MatchStatics::IsParticipant();
  AnalyticsParameters parameters = MatchAnalytics::BuildGameEventParameters();
  if (joinedMidGame) {
    if (participant) LogFriendlyGameJoined(parameters, false);
    return;
  }
  // The flag is used up only when a participant is reseated, as `exchange` is not reached
  // otherwise. Someone who came back at 130 without a seat is logged as a reconnect, and their
  // later reseat as a join.
  if (participant && isReseat && std::exchange(returnedUnseated_, false)) {
    return LogFriendlyGameJoined(parameters, true);
  }
  if (!loggedDisconnectTime_ && !participant) return;
  parameters.push_back({"reseat", isReseat});
  if (loggedDisconnectTime_) {
    parameters.push_back({"downtime_seconds", Clock::RealTime() - *loggedDisconnectTime_});
  }
  // Must be read before the reset below, which would make it false every time.
  returnedUnseated_ = loggedDisconnectTime_ && !participant;
  loggedDisconnectTime_.reset();
  FirebaseAnalyticsClient::LogEvent(EventName::game_reconnect, parameters);
}
