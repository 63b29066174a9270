/*
 * Serves the database over HTTP. A GET becomes a Query, and its value is answered once or, when
 * the client accepts text/event-stream, followed by an EventStream that reports later changes. The
 * other methods become Writes, parsed ahead of the handler when the Prepare step has run for them
 * and in the handler otherwise. Reads and writes pass through a Gate made for the caller's uid.
 */
#include "server/base/refusal.h"
#include "server/base/text.h"
#include "server/database/access_rules.h"
#include "server/database/gate.h"
#include "server/services.h"

namespace server {
namespace {

constexpr double kKeepAliveSeconds = 30;
constexpr int kNoLimit = std::numeric_limits<int>::max();

// Sends a location's value, and then its changes, as server-sent events.
class EventStream : public Session {
 public:
  EventStream(Services& services, Peer& peer, Query query)
      : services_(services), peer_(peer), gate_(services, peer.uid), query_(std::move(query)) {
    listening_ = services.database.Listen(query_.path, [this](const Path& at) { OnWrite(at); });
    // Sends the first value as if the location had just been written. Nothing has been sent yet,
    // so it cannot be skipped as unchanged.
    OnWrite(query_.path);
    KeepAlive();
  }

  int Listeners() const override { return 1; }

 private:
  void OnWrite(const Path& written) {
    // Asked at each write and not only at the start, so a caller who may no longer read gets
    // "cancel" and the stream closes.
    if (!gate_.MayRead(query_.path)) {
      Send("cancel", nullptr);
      return peer_.Close(0);
    }
    Json value = gate_.Read(query_);
    // A write that leaves the caller's view as it was, such as one to a child outside the limit,
    // sends nothing.
    if (sent_ && *sent_ == value) return;
    sent_.emplace(std::move(value));
    // Whoever sees only part of a location is sent it whole.
    if (query_.Selects() || !query_.path.Covers(written) || !gate_.MayRead(written)) {
      Send("put", {{"path", "/"}, {"data", *sent_}});
    } else {
      // For a stream on "a/b", a write to "a/b/c/d" goes out as "/c/d" with only the value found
      // there.
      Send("put", {{"path", "/" + written.Below(query_.path.Depth()).Text()},
                   {"data", gate_.Read({written, {}})}});
    }
  }

  void KeepAlive() {
    keepAlive_ = services_.network.After(kKeepAliveSeconds, [this] {
      // The callback sets the next timer itself, which keeps the events coming.
      Send("keep-alive", nullptr);
      KeepAlive();
    });
  }

  void Send(const std::string& event, const Json& data) {
    // A blank line ends an event. dump() without indentation escapes line breaks within texts, so
    // the data always fits on one "data:" line.
    peer_.Send("event: " + event + "\ndata: " + data.dump() + "\n\n");
  }

  Services& services_;
  Peer& peer_;
  Gate gate_;
  Query query_;
  // Empty until the first send, which tells a null that was sent from nothing sent.
  std::optional<Json> sent_;
  // This and the timer are declared after the members that their callbacks use, so they are
  // destroyed before them.
  Database::Listening listening_;
  Timer keepAlive_;
};

Path LocationOf(const Request& request) {
  constexpr std::string_view kSuffix = ".json";
  std::vector<std::string> keys = request.segments;
  if (keys.empty() || !keys.back().ends_with(kSuffix)) {
    throw Refusal(kNotFound, "a location ends in .json");
  }
  // The segments "users" and "ann.json" give "users/ann". A lone ".json" leaves an empty key,
  // which the loop skips, and so names the root.
  keys.back().resize(keys.back().size() - kSuffix.size());
  Path path;
  for (const std::string& key : keys) {
    if (!key.empty()) path = path / key;
  }
  return path;
}

std::optional<std::int64_t> LimitOf(const Fields& fields, const char* name) {
  const std::string limit = fields.Get(name);
  if (limit.empty()) return std::nullopt;
  return ToInteger(limit, 1, kNoLimit);
}

// The order is named in quotes: "$priority", "$key" or a child's path.
Query QueryOf(Path path, const Fields& fields) {
  const std::string order = fields.Get("orderBy");
  const auto first = LimitOf(fields, "limitToFirst");
  const auto last = LimitOf(fields, "limitToLast");
  if (order.empty() && !first && !last) return {std::move(path)};
  // A lone quote both starts and ends with one, hence the length check. It also refuses a limit
  // that comes without any order.
  if (order.size() < 2 || !order.starts_with('"') || !order.ends_with('"')) {
    throw Refusal(kBadRequest, "orderBy must be given in double quotes");
  }
  return Query::Of(std::move(path), order.substr(1, order.size() - 2), first, last);
}

Response Read(Services& services, const std::string& uid, const Request& request) {
  const Query query = QueryOf(LocationOf(request), request.query);
  const Json value = Gate(services, uid).Read(query);
  if (request.headers.Get("accept").find("text/event-stream") == std::string::npos) {
    return Response::Of(value);
  }
  // The function outlives this call, so it holds its own copies of the uid and the query. The
  // services are only referred to and must live longer.
  return Response::EventStream([&services, uid, query](Peer& peer) {
    // Set before the stream is built, as its constructor makes the Gate from it.
    peer.uid = uid;
    return std::make_unique<EventStream>(services, peer, query);
  });
}

Writes WritesOf(const Request& request) {
  const Path path = LocationOf(request);
  // Deleting is writing null.
  if (request.method == "DELETE") return {{path, nullptr}};
  if (request.method == "PATCH") return UpdateOf(path, ParseJson(request.body));
  request.RequireMethod("PUT");
  return {{path, ParseJson(request.body)}};
}

}  // namespace

void AddDatabaseRest(Services& services) {
  services.router.Add("db", [&services](const Request& request) {
    const std::string uid = services.accounts.CallerIfAny(request.query.Get("auth"));
    if (request.method == "GET") return Read(services, uid, request);
    // No rule lets a signed-out caller write, so their body is not read.
    if (uid.empty()) Deny(uid);
    // The pointer has lost its type. The cast holds because the Prepare step below stores nothing
    // but Writes, so the two must change together.
    const auto prepared = std::static_pointer_cast<Writes>(request.prepared);
    Gate(services, uid)
        .Apply(prepared ? std::move(*prepared) : WritesOf(request),
               request.headers.Get("if-match"));
    return Response::Of(nullptr);
  });
  // A large body is read before the write's turn, and only a signed-in player's.
  services.router.Prepare("db", [](const Request& request, const std::string& payer) {
    // An empty pointer makes the handler parse the body itself, if it gets that far.
    if (request.method == "GET" || payer.empty()) return std::shared_ptr<void>();
    return std::shared_ptr<void>(std::make_shared<Writes>(WritesOf(request)));
  });
}

}  // namespace server
