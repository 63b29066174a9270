/*
 * Signs a guest in over HTTP and then repeats rounds of writes on a thread of its own, counting a
 * write only once its answer is in. After the server has been killed and started again, the counts
 * are compared with what it still holds. `Stop` must come before that comparison, because the
 * thread uses the same address and counters.
 */
#include "tools/crash/busy_player.h"

#include "server/base/files.h"
#include "server/net/fetch.h"

using server::Integer;
using server::Json;

namespace {

constexpr size_t kUploadBytes = 100'000;

// The round's number follows the padding, so cutting off the first kUploadBytes characters of a
// stored file tells which upload it holds.
std::string Upload(int round) { return std::string(kUploadBytes, ' ') + std::to_string(round); }

// A refusal, as against a server that is gone.
struct Refused : std::runtime_error {
  using runtime_error::runtime_error;
};

// With 12 acknowledged, 12 or 13 may be found: the server can store a write and die before its
// answer is counted. 11 means a loss, and 14 a write that was never sent.
void RequireKept(const char* what, std::int64_t acknowledged, std::int64_t found) {
  if (found == acknowledged || found == acknowledged + 1) return;
  throw std::runtime_error(std::to_string(acknowledged) + " " + what + " were acknowledged, but " +
                           std::to_string(found) + " are there");
}

}  // namespace

BusyPlayer::BusyPlayer(std::string address) : address_(std::move(address)) {
  const Json session = Ask("POST", "/auth/guest", "{}");
  uid_ = session["user"]["uid"];
  token_ = session["idToken"];
  tier_ = Ask("GET", "/db/GameData/Tiers/0/Id.json");
  Ask("PUT", Location(""), R"({"PlayerInfo": {"PlayerName": "Busy"}})");
  // Started last, since the rounds need the uid, token and tier read above.
  thread_ = std::jthread([this](std::stop_token stop) {
    try {
      while (!stop.stop_requested()) PlayRound();
    } catch (const Refused& refused) {
      const std::lock_guard lock(refusalLock_);
      refusal_ = refused.what();
    } catch (const std::exception&) {
      // The server is gone.
    }
  });
}

// Assigning an empty jthread asks the old one to stop and joins it, so the round under way ends
// first and the counters then stand still.
void BusyPlayer::Stop() { thread_ = {}; }

void BusyPlayer::AwaitAcknowledged(int writes) const {
  using namespace std::chrono_literals;
  for (const auto end = std::chrono::steady_clock::now() + 10s;
       Acknowledged() < writes && std::chrono::steady_clock::now() < end;) {
    // A refusal has ended the writing thread, so waiting out the ten seconds would gain nothing.
    if (!Refusal().empty()) break;
    std::this_thread::sleep_for(10ms);
  }
  if (Acknowledged() >= writes) return;
  throw std::runtime_error("the busy player wrote " + std::to_string(Acknowledged()) + " of " +
                           std::to_string(writes) + " writes; " +
                           (Refusal().empty() ? "the server did not answer" : Refusal()));
}

void BusyPlayer::PlayRound() {
  // Sends the count that will hold if this succeeds. `Ask` throws otherwise, which skips the
  // increment.
  Ask("PUT", Location("/PlayerInfo/Notes"), std::to_string(notes_ + 1));
  ++notes_;
  if (wins_ == 0) {
    const server::Fields form = {{"token", token_}, {"tierId", tier_}, {"gameStats", "{}"}};
    Ask("POST", "/functions/EnterGame", form.ToForm());
    Ask("POST", "/functions/WinGame", form.ToForm());
    ++wins_;
  }
  Ask("PUT", "/storage/PlayersLogs/" + uid_ + "/game.log", Upload(uploads_ + 1));
  ++uploads_;
}

std::string BusyPlayer::Refusal() const {
  const std::lock_guard lock(refusalLock_);
  return refusal_;
}

void BusyPlayer::RequireNothingLost(std::string address,
                                    const std::filesystem::path& server_folder) {
  address_ = std::move(address);
  if (!Refusal().empty()) throw std::runtime_error("the busy player was refused: " + Refusal());
  const Json profile = Ask("GET", Location(""));
  const Json& stats = profile.at("ProfileStats");
  RequireKept("notes", notes_, Integer(profile.at("PlayerInfo"), "Notes"));
  RequireKept("wins", wins_, Integer(stats, "Wins"));
  // Holds however many wins were kept: 500 coins collected and 200 spent must leave 300.
  if (Integer(stats, "Games") != Integer(stats, "Wins") ||
      Integer(stats, "Coins") !=
          Integer(stats, "AllTimeCoinsCollected") - Integer(stats, "AllTimeSpent")) {
    throw std::runtime_error("a call was kept in part: " + stats.dump());
  }
  // No file counts as upload 0, which passes only while at most the first upload was under way.
  const auto file = server::ReadFile(server_folder / "storage/PlayersLogs" / uid_ / "game.log");
  RequireKept("uploads", uploads_, file ? std::stoi(file->substr(kUploadBytes)) : 0);
}

Json BusyPlayer::Ask(const char* method, const std::string& target, const std::string& body) {
  const server::Response response =
      server::Fetch(address_, method, target, body, {{"Authorization", "Bearer " + token_}});
  if (response.status != 200) {
    // The target is cut at its query, which keeps the token out of the message.
    throw Refused(std::string(method) + " " + target.substr(0, target.find('?')) +
                  " was refused: " + response.body);
  }
  return Json::parse(response.body);
}

std::string BusyPlayer::Location(const std::string& below) const {
  return "/db/Users-V2/" + uid_ + below + ".json?auth=" + token_;
}
