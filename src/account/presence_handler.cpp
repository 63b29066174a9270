/*
 * Publishes the signed-in player's state and room, and leaves the server instructions for when the
 * connection is lost. UpdatePlayerState stores the report, and its first call for a user starts a
 * listener through Initialize. Whenever the connection comes up, that listener publishes the
 * stored report and registers the disconnect writes. Forget, run on sign-in changes, drops all
 * this when the user is no longer the same.
 */
#include "account/presence_handler.h"

#include "kits/cloud/auth_kit.h"
#include "kits/cloud/cloud_app.h"
#include "kits/cloud/database_kit.h"

namespace {

using SocialNetwork::PlayerState;

DatabaseReference At(const QString& path) {
  return DatabaseReference(*CloudApp::Instance()->database).Child(path);
}

// The places that a player's presence takes in the database.
struct Places {
  explicit Places(const QString& userId)
      : presence(At("Users-V2/" + userId + "/ProfileData/OnlineStatus")),
        roomName(At("Users-V2/" + userId + "/ProfileData/MiniProfile/RoomName")),
        gameInvites(At("Game-Invites/" + userId + "/In")) {}

  void CancelOnDisconnect() const {
    for (const auto* place : {&presence, &roomName, &gameInvites}) place->CancelOnDisconnect();
  }

  DatabaseReference presence;
  DatabaseReference roomName;
  DatabaseReference gameInvites;
};

}  // namespace

void PresenceHandler::OnCreate() {
  CloudApp::Instance()->auth->StateChanged.Subscribe(this, [this] { Forget(); });
}

bool PresenceHandler::Initialize() {
  const auto user = CloudApp::Instance()->auth->CurrentUser();
  if (!user || !userId_.isEmpty()) return false;
  userId_ = user->uid;
  connection_ =
      At(DatabaseKit::kConnectedPath).Listen(Bind([this](const KitResult<DataSnapshot>& connected) {
        if (!connected.Completed() || connected.value.value != true) return;
        published_ = false;
        Publish();
        RegisterDisconnectWrites();
      }));
  return true;
}

void PresenceHandler::UpdatePlayerState(PlayerState state, const QString& roomName) {
  const auto user = CloudApp::Instance()->auth->CurrentUser();
  if (!user) return;
  // What this connection has already been told of goes out once.
  if (published_ && state == state_ && roomName == roomName_) return;
  state_ = state;
  roomName_ = roomName;
  // The first call only starts the listener, whose answer publishes what was stored above. With a
  // user present, Initialize returns false only when listening has already begun, so Publish has a
  // userId_ to write under.
  if (Initialize()) return;
  Publish();
}

// The next player to sign in on this device has a presence of their own.
void PresenceHandler::Forget() {
  const auto user = CloudApp::Instance()->auth->CurrentUser();
  // A change that leaves the same user signed in keeps the listener and the report.
  if (userId_.isEmpty() || (user && user->uid == userId_)) return;
  At(DatabaseKit::kConnectedPath).StopListening(connection_);
  userId_.clear();
  state_ = PlayerState::Online;
  roomName_.clear();
  published_ = false;
}

void PresenceHandler::Publish() {
  published_ = true;
  const Places places(userId_);
  places.presence.Update(ToJson(OnlineStatus{.IsOnline = true, .State = state_}));
  places.roomName.Set(ToJson(roomName_));
}

// The server runs such writes once, at the disconnect, so they are registered anew after each
// reconnection.
void PresenceHandler::RegisterDisconnectWrites() const {
  const Places places(userId_);
  places.CancelOnDisconnect();
  places.presence.UpdateOnDisconnect(
      ToJson(OnlineStatus{.IsOnline = false, .State = PlayerState::Offline}));
  places.roomName.SetOnDisconnect("");
  places.gameInvites.RemoveOnDisconnect();
}
