#pragma once

#include "kits/rooms/room.h"

// The way into the room server's rooms. Every call answers once, through the main queue.
class RoomClient {
 public:
  using Joined = Callback<const JoinResult&>;

  // Where clients made from now on find the server.
  static inline QUrl DefaultServer;

  // Sent with each of the following joins.
  void SetAuthToken(QString id_token) { auth_token_ = std::move(id_token); }

  void JoinOrCreate(const QString& room_name, const Json& options, Joined done) const;
  void Create(const QString& room_name, const Json& options, Joined done) const;
  // Fails with "no rooms found" when no waiting room matches the options.
  void Join(const QString& room_name, const Json& options, Joined done) const;
  void JoinById(const QString& room_id, const Json& options, Joined done) const;
  // Brings a new Room, with a new state and a new token, for the same session.
  void Reconnect(const QString& reconnection_token, Joined done) const;

 private:
  void Matchmake(const QString& method, const Json& request, Joined done) const;
  QUrl Address(const QString& last_segment) const;

  QUrl server_ = DefaultServer;
  QString auth_token_;
};
