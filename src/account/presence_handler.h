#pragma once

#include "base/social/social_network.h"
#include "engine/instance.h"

// Tells the player's friends what they are doing, and has the server take it back, together with
// their open invitations, when the connection drops. Nothing is written while nobody is signed in.
class PresenceHandler : public Component, public SingletonPersistant<PresenceHandler> {
  Q_OBJECT

 public:
  // Begins to publish for the signed-in player, if there is one and it has not yet; true when it
  // began now. The first answer of the connection publishes what was reported.
  bool Initialize();
  void UpdatePlayerState(SocialNetwork::PlayerState state, const QString& roomName);

 private:
  void OnCreate() override;
  void Forget();
  void Publish();
  void RegisterDisconnectWrites() const;

  QString userId_;  // Empty until initialised.
  Subscription connection_ = 0;
  // What was last reported, to be said again after every reconnection.
  SocialNetwork::PlayerState state_ = SocialNetwork::PlayerState::Online;
  QString roomName_;
  bool published_ = false;  // Since the connection last came up.
};
