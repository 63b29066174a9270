#include <ranges>
#include <utility>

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

// How many listeners one socket, and one player on all their sockets, may hold. A client holds a
// few dozen.
constexpr size_t kListenersPerSocket = 128;
constexpr int kListenersPerPlayer = 256;
constexpr int kListenersUsedUp = 429;

// The query as a text that is the same for the same query.
std::string KeyOf(const Query& query) {
  return Json::array({query.path.Text(), static_cast<int>(query.order), query.child.Text(),
                      query.limitToFirst.value_or(0), query.limitToLast.value_or(0)})
      .dump();
}

// How many listeners each player holds, on all their sockets.
using ListenerCounts = std::map<std::string, int>;

// One client's database socket, which also brings it pushes and configuration updates.
class DatabaseSocket : public Session {
 public:
  DatabaseSocket(Services& services, Peer& peer, std::shared_ptr<ListenerCounts> counts)
      : services_(services), peer_(peer), counts_(std::move(counts)), disconnectWrites_(services) {
    configUpdates_ = services.database.Listen(kRemoteConfigNode, [this](const Path&) {
      Send({{"event", "config"}, {"values", RemoteConfig(services_.database)}});
    });
  }

  ~DatabaseSocket() override { Count(-static_cast<int>(listeners_.size())); }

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
    if (op == "listen" && status == 200)
      Deliver(watches_.at(listeners_.at(Integer(request, "id"))));
  }

 private:
  // What the listeners of one query have in common: they hear of the same writes, and read the
  // same value, once for all of them.
  struct Watch {
    Query query;
    // With the value's text that each was sent last, which they share.
    std::map<std::int64_t, std::shared_ptr<const std::string>> listeners;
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
      Unlisten(Integer(request, "listener"));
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

  // A refused token signs the socket out, so that it no longer acts as the player it was.
  void SignIn(const std::string& token) {
    std::string uid;
    try {
      uid = services_.accounts.CallerIfAny(token);
    } catch (const Refusal&) {
      Become("");
      throw;
    }
    Become(uid);
  }

  void Become(const std::string& uid) {
    Count(-static_cast<int>(listeners_.size()));
    peer_.uid = uid;
    Count(static_cast<int>(listeners_.size()));
    for (auto next = watches_.begin(); next != watches_.end();) Deliver((next++)->second);
  }

  // Moves the socket's listeners to or from its player's count.
  void Count(int listeners) {
    if (peer_.uid.empty() || listeners == 0) return;
    if (((*counts_)[peer_.uid] += listeners) <= 0) counts_->erase(peer_.uid);
  }

  void Listen(std::int64_t id, const Query& query) {
    Access().RequireReadable(query.path);
    // A listener named again is the new one.
    Unlisten(id);
    const auto held = counts_->find(peer_.uid);
    if (listeners_.size() >= kListenersPerSocket ||
        (held != counts_->end() && held->second >= kListenersPerPlayer)) {
      throw Refusal(kListenersUsedUp, "too many listeners; end some first");
    }
    const std::string key = KeyOf(query);
    auto [at, fresh] = watches_.try_emplace(key);
    if (fresh) {
      at->second.query = query;
      at->second.listening = services_.database.Listen(
          query.path, [this, key](const Path&) { Deliver(watches_.at(key)); });
    }
    at->second.listeners.emplace(id, nullptr);
    listeners_[id] = key;
    Count(1);
  }

  void Unlisten(std::int64_t id) {
    const auto listener = listeners_.find(id);
    if (listener == listeners_.end()) return;
    const auto watch = watches_.find(listener->second);
    watch->second.listeners.erase(id);
    if (watch->second.listeners.empty()) watches_.erase(watch);
    listeners_.erase(listener);
    Count(-1);
  }

  // Sends the value to each listener for which it is news, or ends the listeners that have lost
  // the right to it. The value is read and written out once, however many listen.
  void Deliver(Watch& watch) {
    if (!Access().MayRead(watch.query.path)) {
      const auto ids = std::views::keys(watch.listeners);
      for (const std::int64_t id : std::vector(ids.begin(), ids.end())) {
        Unlisten(id);
        Send({{"event", "cancel"}, {"listener", id}, {"error", "Permission denied"}});
      }
      return;
    }
    auto value = std::make_shared<const std::string>(Access().ReadText(watch.query));
    // Each text that listeners heard last is compared once, and those found the same then hold
    // this one: a hundred listeners of a large node compared it a hundred times on every write,
    // and each new listener had it compared with all those before.
    std::shared_ptr<const std::string> same, changed;
    for (auto& [id, sent] : watch.listeners) {
      if (sent == value) continue;
      if (sent && sent == same) {
        sent = value;
        continue;
      }
      if (sent && sent != changed) {
        if (*sent == *value) {
          same = std::exchange(sent, value);
          continue;
        }
        changed = sent;
      }
      // As the event's JSON would be written, without writing the value again or copying it.
      peer_.SendAround(R"({"event":"value","listener":)" + std::to_string(id) + R"(,"data":)",
                       value, "}");
      sent = value;
    }
  }

  void Send(const Json& message) { peer_.Send(message.dump()); }

  Services& services_;
  Peer& peer_;
  std::shared_ptr<ListenerCounts> counts_;
  // Declared first so that it goes last, when nothing here listens any more.
  DisconnectWrites disconnectWrites_;
  std::map<std::string, Watch> watches_;
  // The key of each listener's watch.
  std::map<std::int64_t, std::string> listeners_;
  Database::Listening configUpdates_;
  Pushes::Attachment pushes_;
};

}  // namespace

void AddDatabaseSocket(Services& services) {
  auto counts = std::make_shared<ListenerCounts>();
  services.router.Add("socket", [&services, counts](const Request& request) {
    return Response::WebSocket(request, [&services, counts](Peer& peer) {
      return std::make_unique<DatabaseSocket>(services, peer, counts);
    });
  });
}

}  // namespace server
