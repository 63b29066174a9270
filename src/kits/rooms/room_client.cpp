/*
 * Gets into a room in two steps. The join methods describe the wanted room to Matchmake, which
 * posts the request with the auth token; the ticket in the reply then opens the socket through
 * Reconnect. A failure in either step reaches `done` as a JoinResult.
 */
#include "kits/rooms/room_client.h"

#include "engine/http.h"

namespace {

constexpr double kMatchmakingTimeoutSeconds = 20;

struct MatchmakingReply {
  QString ticket;
  QString error;
  RECORD(MatchmakingReply, ticket, error)
};

QByteArray Bearer(const QString& token) { return "Bearer " + token.toUtf8(); }

Json ByName(const QString& room_name, const Json& options) {
  return {{"name", ToJson(room_name)}, {"options", options}};
}

}  // namespace

void RoomClient::JoinOrCreate(const QString& room_name, const Json& options, Joined done) const {
  Matchmake("joinOrCreate", ByName(room_name, options), std::move(done));
}

void RoomClient::Create(const QString& room_name, const Json& options, Joined done) const {
  Matchmake("create", ByName(room_name, options), std::move(done));
}

void RoomClient::Join(const QString& room_name, const Json& options, Joined done) const {
  Matchmake("join", ByName(room_name, options), std::move(done));
}

void RoomClient::JoinById(const QString& room_id, const Json& options, Joined done) const {
  Matchmake("joinById", {{"roomId", ToJson(room_id)}, {"options", options}}, std::move(done));
}

// A ticket and a reconnection token open the socket in the same way.
void RoomClient::Reconnect(const QString& reconnection_token, Joined done) const {
  QUrl address = Address("socket");
  // Address builds on the server's own scheme, but a web socket needs its counterpart: https
  // becomes wss, and anything else ws.
  address.setScheme(server_.scheme() == "https" ? "wss" : "ws");
  QNetworkRequest request(address);
  request.setRawHeader("Authorization", Bearer(reconnection_token));
  Room::Open(request, std::move(done));
}

void RoomClient::Matchmake(const QString& method, const Json& request, Joined done) const {
  // Holds a copy of the client, since this one may be gone when the reply arrives. The copy also
  // keeps the server and token of the moment of the call.
  const auto answered = [client = *this, done](const HttpReply& http) {
    // An error page that is not JSON gives an empty record, so the failure below falls back to the
    // HTTP error.
    const auto reply = FromJsonText<MatchmakingReply>(http.body).value_or(MatchmakingReply{});
    if (http.Succeeded()) return client.Reconnect(reply.ticket, done);
    // `room` stays null, which marks the failure, and `code` carries the HTTP status.
    done({.code = http.status, .error = reply.error.isEmpty() ? http.error : reply.error});
  };
  Http::Send(
      {.method = "POST",
       .url = Address(method),
       .headers = {{"Authorization", Bearer(auth_token_)}, {"Content-Type", "application/json"}},
       .body = JsonText(request).toUtf8(),
       .timeout_seconds = kMatchmakingTimeoutSeconds},
      {done.owner(), answered});
}

QUrl RoomClient::Address(const QString& last_segment) const {
  // The slash is stripped so that a server address with or without one at its end gives the same
  // result, such as ".../rooms/create".
  return server_.toString(QUrl::StripTrailingSlash) + "/rooms/" + last_segment;
}
