#include <ranges>
#include <utility>

#include "server/base/refusal.h"
#include "server/database/disconnect_writes.h"
#include "server/database/gate.h"
#include "server/database/inboxes.h"
#include "server/database/tree.h"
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

// The texts of large nodes that sockets ask for, each kept until its node changes. A hundred
// sockets that each asked for the game's data as fast as they might had the whole catalogue copied
// and written out again for every ask, and held everyone else up for it.
class ReadTexts {
 public:
  explicit ReadTexts(Database& database) : database_(database) {}

  // The text of what `query` reads, where every reader of it is sent the node as it stands; else
  // none. The reader's right to it is the caller's.
  std::shared_ptr<const std::string> Of(const std::string& uid, const Query& query) {
    if (query.Selects() || IsAnothersInbox(uid, query.path)) return nullptr;
    // What was written while news are held is not yet known to have changed a kept text.
    if (database_.HoldsNews()) {
      return std::make_shared<const std::string>(tree::VisibleText(database_.At(query.path)));
    }
    const std::string key = query.path.Text();
    auto found = entries_.find(key);
    if (found != entries_.end()) {
      ++found->second.reads;
      if (found->second.text) return found->second.text;
    }
    auto text = std::make_shared<const std::string>(tree::VisibleText(database_.At(query.path)));
    if (text->size() < kSmallest || text->size() > kMostBytes / 4) return text;
    if (found == entries_.end()) {
      MakeRoom(text->size());
      found = entries_.try_emplace(key).first;
      found->second.listening = database_.Listen(query.path, [this, key](const Path&) {
        Entry& changed = entries_.at(key);
        if (changed.text) kept_ -= changed.text->size();
        changed.text = nullptr;
      });
    }
    kept_ += text->size();
    return found->second.text = text;
  }

 private:
  // Below this, a node is written out again for about what the rest of its request costs.
  static constexpr size_t kSmallest = 1 << 10;
  static constexpr size_t kMostNodes = 64;
  static constexpr size_t kMostBytes = 16 << 20;

  struct Entry {
    std::shared_ptr<const std::string> text;
    Database::Listening listening;
    // So that a node read all the time stays while many read once come and go.
    std::uint64_t reads = 1;
  };

  // Lets go of the least read nodes until one more of `bytes` fits.
  void MakeRoom(size_t bytes) {
    while (!entries_.empty() && (entries_.size() >= kMostNodes || kept_ + bytes > kMostBytes)) {
      const auto least = std::ranges::min_element(
          entries_, {}, [](const auto& entry) { return entry.second.reads; });
      if (least->second.text) kept_ -= least->second.text->size();
      entries_.erase(least);
    }
  }

  Database& database_;
  std::map<std::string, Entry> entries_;
  size_t kept_ = 0;
};

// One client's database socket, which also brings it pushes and configuration updates.
class DatabaseSocket : public Session {
 public:
  DatabaseSocket(Services& services, Peer& peer, std::shared_ptr<ListenerCounts> counts,
                 std::shared_ptr<ReadTexts> texts)
      : services_(services),
        peer_(peer),
        counts_(std::move(counts)),
        texts_(std::move(texts)),
        disconnectWrites_(services) {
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
    std::shared_ptr<const std::string> data;
    try {
      request = ParseJson(message);
      if (!Child(request, "id").is_number_integer()) throw Refusal(kBadRequest, "no id");
      reply["id"] = request["id"];
      data = Handle(request, reply);
    } catch (const std::exception& error) {
      const auto* refusal = dynamic_cast<const Refusal*>(&error);
      status = refusal ? refusal->status : 500;
      reply.update({{"ok", false}, {"status", status}, {"error", error.what()}});
    }
    const std::string op = Text(request, "op");
    services_.log.Add("SOCKET", op + " " + Text(request, "path"), status);
    if (data && status == 200) {
      // As the reply's JSON would be written with its data, without writing the data again.
      std::string head = reply.dump();
      head.pop_back();
      peer_.SendAround(std::move(head) + R"(,"data":)", std::move(data), "}");
    } else {
      Send(reply);
    }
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

  // Returns the text of what a `get` read, where it reads a node as it stands.
  std::shared_ptr<const std::string> Handle(const Json& request, Json& reply) {
    const std::string op = Text(request, "op");
    if (op == "auth") {
      SignIn(RequiredText(request, "token"));
    } else if (op == "get") {
      const Query query = QueryOf(request);
      Access().RequireReadable(query.path);
      if (auto text = texts_->Of(peer_.uid, query)) return text;
      reply["data"] = Access().Read(query);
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
    return nullptr;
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
          query.path, [this, key](const Path&) { Deliver(watches_.at(key), /*news=*/true); });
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
  // the right to it. The value is read and written out once, however many listen. A new listener,
  // or a socket signing in, takes a large node's text as the sockets' reads keep it: a hundred
  // listens of a node of 19,000 members each wrote the whole node out again, and held another
  // player up for it. The news of a write are read afresh, since the kept text may hear of the
  // write only after this watch does.
  void Deliver(Watch& watch, bool news = false) {
    if (!Access().MayRead(watch.query.path)) {
      const auto ids = std::views::keys(watch.listeners);
      for (const std::int64_t id : std::vector(ids.begin(), ids.end())) {
        Unlisten(id);
        Send({{"event", "cancel"}, {"listener", id}, {"error", "Permission denied"}});
      }
      return;
    }
    std::shared_ptr<const std::string> value = news ? nullptr : texts_->Of(peer_.uid, watch.query);
    if (!value) value = std::make_shared<const std::string>(Access().ReadText(watch.query));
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
  std::shared_ptr<ReadTexts> texts_;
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
  auto texts = std::make_shared<ReadTexts>(services.database);
  services.router.Add("socket", [&services, counts, texts](const Request& request) {
    return Response::WebSocket(request, [&services, counts, texts](Peer& peer) {
      return std::make_unique<DatabaseSocket>(services, peer, counts, texts);
    });
  });
}

}  // namespace server
