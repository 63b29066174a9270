// A signed-in attacker sends the server a script, one request to a line:
//
//   METHOD TARGET BODY   with the attacker's token as bearer; it may open a socket or a stream
//   SEND - MESSAGE       on what was last opened; JSON for a room is packed first
//
// $TOKEN, $ME and $VICTIM stand for what an attacker knows; $KEYS<n> for an object of n keys,
// $CLASHING<n> for one of n keys chosen to clash in the standard library's hash, $ONEHASH<n> for
// an update of n locations below keys that share all of that hash, and $NEST<n> for
// n lists one inside the other, which reach the server's bounds on what a text may hold from an
// input short enough to fuzz; $TAG for the tag of the value that they last read, as a
// conditional write names it; a METHOD that ends in "?" sends it as the header `if-match`. No
// request or message holds the server's thread for long, no answer is a failure of the server or
// tells the victim's secret, the victim's data stay as they are, the invitations that others sent
// the victim stay where they are, a write with a stale tag changes nothing, and no upload leaves
// the storage.

#include <openssl/crypto.h>
#include <time.h>
#include <unistd.h>

#include <boost/algorithm/string/replace.hpp>
#include <chrono>
#include <set>

#include "server/base/files.h"
#include "server/base/text.h"
#include "server/database/gate.h"
#include "server/functions/player.h"
#include "server/services.h"
#include "tests/server/clashing_keys.h"
#include "tests/server/time_limit.h"
#include "tools/fuzz/fuzz.h"

namespace server {
namespace {

namespace fs = std::filesystem;

// Starting a server costs as much as many scripts, so one serves several.
constexpr int kScriptsPerServer = 500;

// In memory where the system has a place for it: every write reaches the disk's journal.
fs::path ScratchBase() {
  return fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
}

struct ScratchFolder {
  ScratchFolder() { fs::create_directories(path / "data"); }
  ~ScratchFolder() { fs::remove_all(path); }

  fs::path path = ScratchBase() / ("pelmora-fuzz-" + std::to_string(getpid()));
};

// Whatever a request or a message costs, others wait for: a few milliseconds, or a second where a
// password is hashed. Counted in the processor's time that this thread spends, which other work on
// a busy machine does not lengthen.
const auto kLongestTurn = std::chrono::milliseconds(1000 * kSanitisedSlowdown);

std::chrono::nanoseconds ThreadTime() {
  timespec spent{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
  return std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec);
}

// What $KEYS<n>, $CLASHING<n>, $ONEHASH<n> or $NEST<n> stands for, with n at most 500,000 so that
// an input costs a few megabytes.
void ExpandLarge(std::string& script, std::string_view name) {
  for (size_t at = script.find(name); at != script.npos; at = script.find(name, at)) {
    size_t digits = at + name.size();
    int count = 0;
    for (; digits < script.size() && std::isdigit(script[digits]) && count < 50'000; ++digits) {
      count = count * 10 + (script[digits] - '0');
    }
    std::string large;
    if (name == "$CLASHING") {
      large = ClashingKeys(std::min<size_t>(count, ClashingKeyList().size()));
    } else if (name == "$ONEHASH") {
      for (const std::string& key : KeysOfOneHash(count))
        large += (large.empty() ? "\"" : ",\"") + key + "/a\":0";
      large = "{" + large + "}";
    } else if (name == "$KEYS") {
      for (int key = 0; key < count; ++key)
        large += (key ? ",\"k" : "\"k") + std::to_string(key) + "\":0";
      large = "{" + large + "}";
    } else {
      large = std::string(count, '[') + std::string(count, ']');
    }
    script.replace(at, digits - at, large);
    at += large.size();
  }
}

Json Invitation(const std::string& sender, int id) {
  return {{"Id", id}, {"InvitationType", 0}, {"SenderId", sender}, {"Status", 0}};
}

class Attack : Peer {
 public:
  Attack() {
    services_.database.Set(PlayerNode(victim_) + "PlayerInfo/Email", secret_);
    services_.storage.Put("PlayersLogs/" + victim_ + "/game.log", secret_);
    WriteFile(options_.dataFolder / "private.txt", secret_);
    services_.database.Set(Inbox(victim_), {{"Value", {Invitation(other_, 1)}}});
    victimBefore_ = VictimData();
  }

  void Run(std::string script) {
    if (!services_.accounts.Exists(me_)) {
      token_ = services_.accounts.IssueIdToken(me_ = NewPlayer());
      attackers_.insert(me_);
      // One of theirs, and one of another's after it, for them to rewrite.
      Json list = services_.database.At(Inbox(victim_) / "Value");
      list.push_back(Invitation(me_, 2));
      list.push_back(Invitation(other_, 3));
      services_.database.Set(Inbox(victim_) / "Value", list);
      victimBefore_ = VictimData();
    }
    boost::replace_all(script, "$TOKEN", token_);
    boost::replace_all(script, "$ME", me_);
    boost::replace_all(script, "$VICTIM", victim_);
    ExpandLarge(script, "$CLASHING");
    ExpandLarge(script, "$ONEHASH");
    ExpandLarge(script, "$KEYS");
    ExpandLarge(script, "$NEST");
    // The fuzzer may learn the secret from how it is compared, but an attacker cannot. Whoever
    // holds it may see it echoed, and act as the victim.
    if (script.find(secret_) != script.npos) return;
    for (std::string line : Split(script, '\n')) {
      boost::replace_all(line, "$TAG", tag_);
      std::string_view rest = line;
      const std::string method = TakeWord(rest), target = TakeWord(rest);
      method == "SEND" ? Say(std::string(rest)) : Ask(method, target, std::string(rest));
    }
    session_.reset();
    REQUIRE(VictimData() == victimBefore_);
    REQUIRE(ReadFile(options_.dataFolder / "private.txt") == secret_);
    REQUIRE(std::distance(fs::directory_iterator(folder_.path), {}) == 1);
  }

 private:
  static std::string TakeWord(std::string_view& line) {
    const std::string word(line.substr(0, line.find(' ')));
    line.remove_prefix(std::min(line.size(), word.size() + 1));
    return word;
  }

  std::string NewPlayer() {
    const std::string player = services_.accounts.Create();
    Gate(services_, player).Apply({{PlayerNode(player), {{"PlayerInfo", {{"PlayerName", "A"}}}}}});
    return player;
  }

  static Path Inbox(const std::string& owner) { return Path("Game-Invites") / owner / "In"; }

  // With the invitations in their inbox that nobody who attacks sent.
  Json VictimData() const {
    Json others = Json::array();
    for (const Json& invitation : services_.database.At(Inbox(victim_) / "Value")) {
      if (!invitation.is_object() || !attackers_.contains(Text(invitation, "SenderId")))
        others.push_back(invitation);
    }
    return {services_.database.At(PlayerNode(victim_)), services_.database.At(PrivateNode(victim_)),
            others};
  }

  void Ask(std::string method, const std::string& target, const std::string& body) {
    inRoom_ = target == "/rooms/socket";
    const bool conditional = method.ends_with('?');
    if (conditional) method.pop_back();
    Request request{.method = method, .body = body};
    request.headers = {{"authorization", "Bearer " + (inRoom_ ? ticket_ : token_)},
                       {"content-type", "application/x-www-form-urlencoded"},
                       {"accept", body},
                       {"if-match", conditional ? tag_ : ""},
                       {"upgrade", "websocket"}};
    const std::optional<Stale> stale =
        conditional && (method == "PUT" || method == "DELETE") && target.starts_with("/db/") &&
                target.find('%') == target.npos
            ? StaleWrite(target.substr(4, target.find(".json") - 4), tag_)
            : std::nullopt;
    const auto start = ThreadTime();
    const Response response = services_.router.Handle(request, target);
    REQUIRE(ThreadTime() - start < kLongestTurn);
    REQUIRE(response.status != 500);
    REQUIRE(!stale || (response.status != 200 && Unchanged(*stale)));
    Send(response.body);
    if (method == "GET" && response.status == 200 && Json::accept(response.body)) {
      tag_ = ETagOf(Json::parse(response.body));
    }
    if (request.route == "rooms" && response.status == 200) {
      ticket_ = Text(ParseJson(response.body), "ticket");
    }
    if (!response.open) return;
    session_.reset();
    uid.clear();
    session_ = response.open(*this);
  }

  void Say(std::string message) {
    std::optional<Stale> stale;
    if (Json::accept(message)) {
      const Json parsed = Json::parse(message);
      if (inRoom_) {
        const auto packed = Json::to_msgpack(parsed);
        message.assign(packed.begin(), packed.end());
      } else if (session_ && parsed.is_object() && Text(parsed, "op") == "set") {
        stale = StaleWrite(Text(parsed, "path"), Text(parsed, "ifMatch"));
      }
    }
    const auto start = ThreadTime();
    if (session_) session_->OnMessage(message);
    REQUIRE(ThreadTime() - start < kLongestTurn);
    REQUIRE(!stale || Unchanged(*stale));
  }

  // A conditional write whose tag names what the location no longer holds changes nothing.
  struct Stale {
    Path path;
    Json before;
  };
  std::optional<Stale> StaleWrite(const std::string& location, const std::string& ifMatch) {
    if (ifMatch.empty()) return std::nullopt;
    try {
      const Path path(location);
      if (ETagOf(Gate(services_, me_).Read({path, {}})) == ifMatch) return std::nullopt;
      return Stale{path, services_.database.At(path)};
    } catch (const std::runtime_error&) {
      return std::nullopt;  // Unreadable, or no location: refused whatever the tag.
    }
  }
  bool Unchanged(const Stale& stale) const {
    return services_.database.At(stale.path) == stale.before;
  }

  void Send(std::string text) override {
    REQUIRE(text.find(secret_) == text.npos);
    REQUIRE(text.find(R"("ok":false,"status":500)") == text.npos);
    // What a socket answers to a read.
    if (!inRoom_ && Json::accept(text)) {
      const Json message = Json::parse(text);
      if (message.is_object() && message.contains("data")) tag_ = ETagOf(message["data"]);
    }
  }
  void SendBinary(std::string bytes) override { Send(std::move(bytes)); }
  void Close(int) override {}

  ScratchFolder folder_;
  Options options_{.dataFolder = folder_.path / "data", .contentFolder = CONTENT_SOURCE, .now = [] {
                     return 20'000 * kDayMs;
                   }};
  Network network_{1};
  Services services_{options_, network_};
  std::string victim_ = NewPlayer(), other_ = NewPlayer(), me_, token_, ticket_, tag_;
  std::set<std::string> attackers_;
  // Random, so that no input found in one run gives it away in another.
  std::string secret_ = services_.accounts.IssueRefreshToken(victim_);
  Json victimBefore_;
  bool inRoom_ = false;
  std::unique_ptr<Session> session_;
};

}  // namespace
}  // namespace server

void Try(std::string_view bytes) {
  // The crypto library frees what it keeps at exit, in a handler that it sets up as it starts,
  // but what each thread holds of it only as that thread ends. Started first, it frees after the
  // attack has ended its rooms' threads, which draw random numbers.
  [[maybe_unused]] static const bool crypto =
      OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CONFIG, nullptr);
  static std::optional<server::Attack> attack;
  static int scripts = 0;
  if (scripts++ % server::kScriptsPerServer == 0) attack.emplace();
  attack->Run(std::string(bytes));
}
