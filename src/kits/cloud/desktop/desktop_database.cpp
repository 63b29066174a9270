/*
 * Turns database calls into socket requests and keeps listeners going across reconnections. Reads
 * and writes go through CloudSocket::Request, which may repeat them after a break. Listening goes
 * through Tell, which lasts for one connection, so Attach asks again on each new one. Events find
 * their listener by server_id and reach its callback through Deliver, or end it through Fail.
 */
#include "kits/cloud/desktop/desktop_database.h"

#include "kits/cloud/desktop/cloud_socket.h"
#include "kits/cloud/desktop/server_calls.h"

namespace {

Json QueryRequest(const char* operation, const DatabaseQuery& query) {
  using Order = DatabaseQuery::Order;
  Json request = {{"op", operation}, {"path", ToJson(query.path)}};
  if (query.order == Order::Priority) request["orderBy"] = "$priority";
  if (query.order == Order::Key) request["orderBy"] = "$key";
  if (query.order == Order::Child) request["orderBy"] = ToJson(query.child);
  if (query.limitToFirst) request["limitToFirst"] = *query.limitToFirst;
  if (query.limitToLast) request["limitToLast"] = *query.limitToLast;
  return request;
}

// The write's kind goes under `kind_key`.
Json WriteRequest(const char* kind_key, const DatabaseWrite& write) {
  // Indexed by the numeric value of Kind, so the order here must follow the enum; at() throws for
  // a value beyond these three.
  constexpr std::array kKinds{"set", "update", "remove"};
  Json request = {{kind_key, kKinds.at(static_cast<int>(write.kind))},
                  {"path", ToJson(write.path)}};
  if (write.kind != DatabaseWrite::Kind::Remove) request["data"] = write.data;
  if (!write.ifMatch.isEmpty()) request["ifMatch"] = ToJson(write.ifMatch);
  return request;
}

// The key is the last part of the path: "rooms/7/name" gives "name", and a path without a slash is
// its own key.
DataSnapshot SnapshotOf(const DatabaseQuery& query, const Json& value) {
  return {query.path.section('/', -1), value};
}

}  // namespace

DesktopDatabase::DesktopDatabase(CloudSocket& socket) : socket_(socket) {
  socket.ConnectionChanged.Subscribe(this, [this](bool) { OnConnectionChanged(); });
  socket.EventReceived.Subscribe(this, [this](const Json& event) { OnEvent(event); });
}

void DesktopDatabase::GoOnline() { socket_.Open(); }

void DesktopDatabase::Read(const DatabaseQuery& query, KitCallback<DataSnapshot> done) {
  socket_.Request(QueryRequest("get", query), {this, [query, done](const KitResult<Json>& reply) {
                                                 done(reply.With(SnapshotOf(query, reply.value)));
                                               }});
}

void DesktopDatabase::Write(const DatabaseWrite& write, KitCallback<> done) {
  socket_.Request(WriteRequest("op", write),
                  {this, [done](const KitResult<Json>& reply) { done(reply.With()); }});
}

void DesktopDatabase::WriteOnDisconnect(const DatabaseWrite& write) {
  // The kind goes under "action" here, because "op" has to name the request itself.
  Json request = WriteRequest("action", write);
  request["op"] = "on-disconnect";
  socket_.Request(request, {});
}

void DesktopDatabase::CancelOnDisconnect(const QString& path) {
  socket_.Request({{"op", "on-disconnect"}, {"action", "cancel"}, {"path", ToJson(path)}}, {});
}

Subscription DesktopDatabase::Listen(const DatabaseQuery& query,
                                     KitCallback<DataSnapshot> changed) {
  const Subscription id = ++last_id_;
  // Without a callback nothing is stored, and a later StopListening with this id does nothing.
  if (!changed) return id;
  const auto watch =
      connect(changed.owner(), &QObject::destroyed, this, [this, id] { StopListening(id); });
  listeners_[id] = {.query = query, .changed = changed, .owner_watch = watch};
  Attach(id);
  // While disconnected, Attach has sent no listen request; the ConnectionChanged that follows a
  // successful connection attaches the listener.
  socket_.Open();
  return id;
}

void DesktopDatabase::StopListening(Subscription listener) {
  const auto stopped = listeners_.extract(listener);
  if (!stopped) return;
  disconnect(stopped.mapped().owner_watch);
  const int server_id = stopped.mapped().server_id;
  // The id is 0 if the server was never asked, and after a break the server's side of it no longer
  // counts, so there is nothing to take back.
  if (server_id && socket_.IsConnected()) {
    socket_.Tell({{"op", "unlisten"}, {"listener", server_id}});
  }
}

void DesktopDatabase::Attach(Subscription id) {
  Listener& listener = listeners_.at(id);
  listener.server_id = 0;
  // This path is answered from the socket's own state instead of by the server. The value is
  // posted, so Listen returns its id before the first callback.
  if (listener.query.path == kConnectedPath) {
    MainQueue::Post(this,
                    [this, id, connected = socket_.IsConnected()] { Deliver(id, connected); });
  } else if (socket_.IsConnected()) {
    // A successful reply needs no action, since the values come as events; a refusal ends the
    // listener.
    const auto check = [this, id](const KitResult<Json>& reply) {
      if (!reply.Completed()) Fail(id, reply.error);
    };
    listener.server_id = socket_.Tell(QueryRequest("listen", listener.query), {this, check});
  }
}

void DesktopDatabase::OnConnectionChanged() {
  // Attach must not call a listener's callback directly, because that callback could add or remove
  // listeners during this loop.
  for (const auto& [id, listener] : listeners_) Attach(id);
}

void DesktopDatabase::OnEvent(const Json& event) {
  const Json server_id = Member(event, "listener");
  const auto found = std::ranges::find_if(
      listeners_, [&](const auto& entry) { return server_id == entry.second.server_id; });
  if (found == listeners_.end()) return;
  const QString kind = TextMember(event, "event");
  if (kind == "value") {
    Deliver(found->first, Member(event, "data"));
  } else if (kind == "cancel") {
    Fail(found->first, TextMember(event, "error"));
  }
}

void DesktopDatabase::Deliver(Subscription id, const Json& value) {
  // Looked up again, because a posted delivery may arrive after the listener was stopped.
  const auto found = listeners_.find(id);
  if (found == listeners_.end()) return;
  Listener& listener = found->second;
  // A reconnection repeats the value, which is no change.
  if (listener.last_value && *listener.last_value == value) return;
  listener.last_value.emplace(value);
  // Called through a copy, because the callback may stop this listener and so destroy the stored
  // one.
  Callback(listener.changed)({SnapshotOf(listener.query, value)});
}

void DesktopDatabase::Fail(Subscription id, const QString& error) {
  // Taken out before the callback, which can therefore listen anew; the extracted node keeps the
  // callback alive during the call.
  const auto failed = listeners_.extract(id);
  if (!failed) return;
  disconnect(failed.mapped().owner_watch);
  failed.mapped().changed(KitResult<DataSnapshot>::Fault(error));
}
