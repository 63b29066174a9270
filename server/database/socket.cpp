#include "server/base/refusal.h"
#include "server/database/disconnect_writes.h"
#include "server/database/gate.h"
#include "server/remote_config.h"
#include "server/services.h"

namespace server {
namespace {

std::optional<std::int64_t> LimitMember(const Json& request, const char* key) {
  if (!request.contains(key)) return std::nullopt;
  if (!request[key].is_number_integer()) throw Refusal(kBadRequest, "a limit is a whole number");
  return request[key].get<std::int64_t>();
}

// The order has REST's names, unquoted. Older clients say "priority", and "limit" for the first.
Query QueryOf(const Json& request) {
  std::string order = Text(request, "orderBy");
  if (order == "priority") order = "$priority";
  auto first = LimitMember(request, "limitToFirst");
  if (!first) first = LimitMember(request, "limit");
  return Query::Of(RequiredText(request, "path"), order, first,
                   LimitMember(request, "limitToLast"));
}

Writes WritesOf(const std::string& action, const Json& request) {
  const Path path = RequiredText(request, "path");
  if (action == "remove") return {{path, nullptr}};
  if (action == "update") return UpdateOf(path, Child(request, "data"));
  if (action == "set" && request.contains("data")) return {{path, request["data"]}};
  throw Refusal(kBadRequest, "not a request");
}

// One client's database socket, which also brings it pushes and configuration updates.
class DatabaseSocket : public Session {
 public:
  DatabaseSocket(Services& services, Peer& peer)
      : services_(services), peer_(peer), disconnectWrites_(services) {
    configUpdates_ = services.database.Listen(kRemoteConfigNode, [this](const Path&) {
      Send({{"event", "config"}, {"values", RemoteConfig(services_.database)}});
    });
  }

  int Listeners() const override { return int(listeners_.size()); }

  void OnMessage(const std::string& message) override {
    Json request;
    Json reply = {{"id", nullptr}, {"ok", true}};
    int status = 200;
    try {
      request = ParseJson(message);
      if (!Child(request, "id").is_number_integer()) throw Refusal(kBadRequest, "no id");
      reply["id"] = request["id"];
      Handle(request, reply);
    } catch (const std::exception& error) {
      const auto* refusal = dynamic_cast<const Refusal*>(&error);
      status = refusal ? refusal->status : 500;
      reply.update({{"ok", false}, {"status", status}, {"error", error.what()}});
    }
    const std::string op = Text(request, "op");
    services_.log.Add("SOCKET", op + " " + Text(request, "path"), status);
    Send(reply);
    if (op == "listen" && status == 200) Deliver(Integer(request, "id"));
  }

 private:
  struct Listener {
    Query query;
    std::optional<Json> sent;
    Database::Listening listening;
  };

  Gate Access() const { return {services_, peer_.uid}; }

  void Handle(const Json& request, Json& reply) {
    const std::string op = Text(request, "op");
    if (op == "auth") {
      SignIn(RequiredText(request, "token"));
    } else if (op == "get") {
      reply["data"] = Access().Read(QueryOf(request));
    } else if (op == "listen") {
      Listen(Integer(request, "id"), QueryOf(request));
    } else if (op == "unlisten") {
      listeners_.erase(Integer(request, "listener"));
    } else if (op == "push-token") {
      pushes_ = services_.pushes.Attach(RequiredText(request, "token"), peer_);
    } else if (op != "on-disconnect") {
      Access().Apply(WritesOf(op, request), Text(request, "ifMatch"));
    } else if (Text(request, "action") == "cancel") {
      disconnectWrites_.Cancel(RequiredText(request, "path"));
    } else {
      disconnectWrites_.Add(peer_.uid, WritesOf(Text(request, "action"), request));
    }
  }

  void SignIn(const std::string& token) {
    peer_.uid = services_.accounts.CallerIfAny(token);
    for (auto next = listeners_.begin(); next != listeners_.end();) Deliver((next++)->first);
  }

  void Listen(std::int64_t id, const Query& query) {
    Access().RequireReadable(query.path);
    auto listening =
        services_.database.Listen(query.path, [this, id](const Path&) { Deliver(id); });
    listeners_[id] = {query, std::nullopt, std::move(listening)};
  }

  // Sends the value if it is news, or ends a listener that has lost the right to it.
  void Deliver(std::int64_t id) {
    Listener& listener = listeners_.at(id);
    if (!Access().MayRead(listener.query.path)) {
      listeners_.erase(id);
      return Send({{"event", "cancel"}, {"listener", id}, {"error", "Permission denied"}});
    }
    Json value = Access().Read(listener.query);
    if (listener.sent && *listener.sent == value) return;
    Send({{"event", "value"}, {"listener", id}, {"data", value}});
    listener.sent.emplace(std::move(value));
  }

  void Send(const Json& message) { peer_.Send(message.dump()); }

  Services& services_;
  Peer& peer_;
  // Declared first so that it goes last, when nothing here listens any more.
  DisconnectWrites disconnectWrites_;
  std::map<std::int64_t, Listener> listeners_;
  Database::Listening configUpdates_;
  Pushes::Attachment pushes_;
};

}  // namespace

void AddDatabaseSocket(Services& services) {
  services.router.Add("socket", [&services](const Request& request) {
    return Response::WebSocket(request, [&services](Peer& peer) {
      return std::make_unique<DatabaseSocket>(services, peer);
    });
  });
}

}  // namespace server
