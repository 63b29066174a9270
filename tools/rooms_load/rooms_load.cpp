#include "tools/rooms_load/rooms_load.h"

#include <pthread.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/asio.hpp>
#include <boost/beast.hpp>
#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <thread>

#include "game/rules/action.h"
#include "game/rules/legal_moves.h"
#include "game/rules/place.h"
#include "server/server.h"
#include "wire/room_frames.h"

namespace tools {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Json = wire::Json;
using Clock = std::chrono::steady_clock;

constexpr int kFewestThreads = 6, kRoomsPerThread = 100;
// How often each of the load's threads looks at how late it is.
constexpr auto kLagProbeEvery = std::chrono::milliseconds(5);
constexpr auto kRetry = std::chrono::milliseconds(5);
constexpr auto kPingEvery = std::chrono::seconds(1);
constexpr auto kSettling = std::chrono::seconds(2);
// One loopback address, in a network of its own, makes this many guests at once, as few as a
// network may before it counts as a crowd, and the server this many in all; beyond them a guest
// plays in more than one room.
constexpr int kGuestsPerAddress = 10;
constexpr int kGuests = 200;

// Where the fields of the room state lie (docs/protocol.md).
enum StateField { kSeats = 0, kTurnCount = 14, kPhase = 17, kGameState = 18, kWinner = 19 };
enum SeatField { kOwner = 0, kCards = 3, kMarbles = 4 };
constexpr int kPlaying = 3;

double MsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

double ThreadCpuMs(pthread_t thread) {
  clockid_t clock;
  timespec time{};
  if (pthread_getcpuclockid(thread, &clock) != 0 || clock_gettime(clock, &time) != 0) return 0;
  return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

double ProcessCpuMs() {
  rusage used{};
  getrusage(RUSAGE_SELF, &used);
  const auto ms = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
  return ms(used.ru_utime) + ms(used.ru_stime);
}

struct Address {
  std::string host, port;
};

Address Parse(const std::string& address) {
  const std::string rest = address.substr(address.find("//") + 2);
  const size_t colon = rest.rfind(':');
  return {rest.substr(0, colon), rest.substr(colon + 1)};
}

// `from` is the loopback address to send from.
Json Post(const Address& to, const std::string& target, const Json& body,
          const std::string& bearer = {}, const std::string& from = "127.0.0.1") {
  asio::io_context io;
  beast::tcp_stream stream(io);
  stream.socket().open(tcp::v4());
  stream.socket().bind({asio::ip::make_address_v4(from), 0});
  // Connecting to a list of endpoints would open a new, unbound socket.
  stream.socket().connect(*tcp::resolver(io).resolve(to.host, to.port).begin());
  http::request<http::string_body> request(http::verb::post, target, 11);
  request.set(http::field::host, to.host);
  request.set(http::field::content_type, "application/json");
  if (!bearer.empty()) request.set(http::field::authorization, "Bearer " + bearer);
  request.body() = body.dump();
  request.prepare_payload();
  http::write(stream, request);
  beast::flat_buffer buffer;
  http::response<http::string_body> response;
  http::read(stream, buffer, response);
  if (response.result_int() != 200) {
    throw std::runtime_error(target + " from " + from + " answered " +
                             std::to_string(response.result_int()) + ": " + response.body());
  }
  return Json::parse(response.body());
}

// The first legal action of the seat on turn, as the state shows the table; none when the seat
// has no cards to show.
std::optional<Json> FirstLegalAction(const Json& state) {
  const int turn = state[kTurnCount];
  const int seat = rules::SeatOnTurn(turn);
  rules::Board board;
  for (int owner = 0; owner < rules::kSeats; ++owner) {
    const Json& marbles = state[kSeats][owner][kMarbles];
    for (size_t i = 0; i < marbles.size(); ++i) {
      board.places[owner][i] = rules::GetLocalPlaceAt(
          owner, {marbles[i][1].get<int>(), marbles[i][2].get<bool>(), marbles[i][3].get<bool>()});
    }
  }
  rules::Hand hand;
  for (const Json& card : state[kSeats][seat][kCards]) {
    hand.push_back({card[2].get<int>(), static_cast<rules::Suit>(card[1].get<int>())});
  }
  const std::vector<rules::Action> legal = rules::LegalActions(
      {.board = board,
       .seat = seat,
       .hand = hand,
       .state =
           state[kGameState] == 1 ? rules::PlayerState::Discarding : rules::PlayerState::Playing,
       .nextHandSize = static_cast<int>(state[kSeats][rules::NextSeat(seat)][kCards].size()),
       .complex = false});
  if (legal.empty()) return std::nullopt;
  const rules::Action& action = legal.front();
  return Json::array({turn, rules::Encode(action), hand.at(action.handIndex).DeckIndex()});
}

struct Tally {
  std::vector<double> relayMs;
  std::vector<double> lagMs;
  int moves = 0, resyncs = 0;
  bool measuring = false;
};

// Notes how late the thread comes to a timer, while measuring.
class LagProbe {
 public:
  LagProbe(asio::io_context& io, Tally& tally) : timer_(io), tally_(tally) {}

  void Start() {
    timer_.expires_after(kLagProbeEvery);
    timer_.async_wait([this](beast::error_code error) {
      if (error) return;
      if (tally_.measuring) tally_.lagMs.push_back(MsBetween(timer_.expiry(), Clock::now()));
      Start();
    });
  }

 private:
  asio::steady_timer timer_;
  Tally& tally_;
};

class LoadRoom;

// One player's socket, with its own copy of the room state.
class Player {
 public:
  Player(asio::io_context& io, LoadRoom& room) : socket_(io), room_(room) {}

  // Opens the socket and waits for the welcome, before the reading goes on by itself.
  void Open(const Address& to, const std::string& ticket) {
    beast::get_lowest_layer(socket_).connect(
        tcp::resolver(socket_.get_executor()).resolve(to.host, to.port));
    // A move sent just after a ping would otherwise wait for the ping's acknowledgement.
    beast::get_lowest_layer(socket_).socket().set_option(tcp::no_delay(true));
    socket_.set_option(
        beast::websocket::stream_base::decorator([ticket](beast::websocket::request_type& request) {
          request.set(http::field::authorization, "Bearer " + ticket);
        }));
    socket_.handshake(to.host, "/rooms/socket");
    socket_.binary(true);
    beast::flat_buffer buffer;
    socket_.read(buffer);
    const auto frame = wire::Unpack(beast::buffers_to_string(buffer.data()));
    if (!frame || frame->kind != wire::FrameKind::Welcome) throw std::runtime_error("no welcome");
    session_ = frame->parts[1];
    state = frame->parts[3];
  }

  void BeginReading() { Read(); }

  void Call(const char* method, Json parameters = Json::array()) {
    Send({wire::FrameKind::Message,
          Json::array({"customMethod", {{"method", method}, {"param", std::move(parameters)}}})});
  }
  void Ping() { Send({wire::FrameKind::Message, Json::array({"ping", Json::object()})}); }

  // Seat of this player, from its own state.
  int Seat() const {
    for (int seat = 0; seat < rules::kSeats; ++seat) {
      if (state[kSeats][seat][kOwner] == session_) return seat;
    }
    return -1;
  }
  const std::string& Session() const { return session_; }

  Json state;

 private:
  void Send(const wire::Frame& frame) {
    outbox_.push_back(wire::Pack(frame));
    if (outbox_.size() == 1) Write();
  }
  void Write() {
    socket_.async_write(asio::buffer(outbox_.front()), [this](beast::error_code error, size_t) {
      if (error) return;
      outbox_.pop_front();
      if (!outbox_.empty()) Write();
    });
  }
  void Read() {
    socket_.async_read(buffer_, [this](beast::error_code error, size_t) {
      if (error) return;
      Heard(beast::buffers_to_string(buffer_.data()));
      buffer_.consume(buffer_.size());
      Read();
    });
  }
  void Heard(const std::string& bytes);

  beast::websocket::stream<beast::tcp_stream> socket_;
  beast::flat_buffer buffer_;
  std::deque<std::string> outbox_;
  std::string session_;
  LoadRoom& room_;
};

// Four players, and the pace of their moves.
class LoadRoom {
 public:
  LoadRoom(asio::io_context& io, Tally& tally, Clock::duration between)
      : tally_(tally), between_(between), moveTimer_(io), pingTimer_(io) {
    for (auto& player : players) player = std::make_unique<Player>(io, *this);
  }

  void Begin(Clock::time_point firstMove) {
    for (auto& player : players) player->BeginReading();
    for (auto& player : players) player->Call("setUserReady");
    Ping();
    moveTimer_.expires_at(firstMove);
    moveTimer_.async_wait([this](beast::error_code error) { error ? void() : Move(); });
  }

  void Relayed(const Player& receiver, const Json& relay) {
    if (relay["senderId"] == receiver.Session() || !tally_.measuring) return;
    const auto sent = sentAt_.find(relay["turnCount"].get<int>());
    if (sent != sentAt_.end()) tally_.relayMs.push_back(MsBetween(sent->second, Clock::now()));
  }
  void Refused() { tally_.resyncs += tally_.measuring; }

  std::array<std::unique_ptr<Player>, rules::kSeats> players;
  Clock::rep phase = 0;

 private:
  // The player on turn, whose own state has reached a turn not yet played.
  Player* OnTurn() {
    for (auto& player : players) {
      const Json& state = player->state;
      if (state[kPhase] != kPlaying || state[kWinner] != -1) continue;
      const int turn = state[kTurnCount];
      if (turn > lastTurn_ && player->Seat() == rules::SeatOnTurn(turn)) return player.get();
    }
    return nullptr;
  }

  void Move() {
    Player* player = OnTurn();
    const std::optional<Json> action = player ? FirstLegalAction(player->state) : std::nullopt;
    if (!action) {
      moveTimer_.expires_after(kRetry);
      return moveTimer_.async_wait([this](beast::error_code error) { error ? void() : Move(); });
    }
    lastTurn_ = (*action)[0];
    const Clock::time_point now = Clock::now();
    sentAt_[lastTurn_] = now;
    if (sentAt_.size() > 64) sentAt_.erase(sentAt_.begin());
    if (tally_.measuring) ++tally_.moves;
    player->Call("playerAction", *action);
    moveTimer_.expires_at(now + between_);
    moveTimer_.async_wait([this](beast::error_code error) { error ? void() : Move(); });
  }

  void Ping() {
    for (auto& player : players) player->Ping();
    pingTimer_.expires_after(kPingEvery);
    pingTimer_.async_wait([this](beast::error_code error) { error ? void() : Ping(); });
  }

  Tally& tally_;
  Clock::duration between_;
  asio::steady_timer moveTimer_, pingTimer_;
  int lastTurn_ = -1;
  std::map<int, Clock::time_point> sentAt_;
};

void Player::Heard(const std::string& bytes) {
  const auto frame = wire::Unpack(bytes);
  if (!frame) return;
  if (frame->kind == wire::FrameKind::Patch) {
    state.patch_inplace(frame->parts[0]);
  } else if (frame->kind == wire::FrameKind::Message && frame->parts[0] == "serverMessage") {
    const Json& action = frame->parts[1]["action"];
    if (action == "onPlayerAction") room_.Relayed(*this, frame->parts[1]["dataObject"]);
    if (action == "onForceResync") room_.Refused();
  }
}

// The players, against the server at `address`; `measuring` is told as the measuring begins.
RoomsLoadFigures Play(const RoomsLoad& load, const Address& address,
                      const std::function<void(bool)>& measuring) {
  const int threadCount =
      std::max(kFewestThreads, (load.rooms + kRoomsPerThread - 1) / kRoomsPerThread);
  std::deque<asio::io_context> ios(threadCount);
  std::deque<Tally> tallies(threadCount);
  std::deque<LagProbe> probes;
  for (int i = 0; i < threadCount; ++i) probes.emplace_back(ios[i], tallies[i]).Start();
  std::deque<LoadRoom> rooms;
  std::vector<std::thread> threads;
  std::vector<asio::executor_work_guard<asio::io_context::executor_type>> guards;
  for (auto& io : ios) {
    guards.push_back(asio::make_work_guard(io));
    threads.emplace_back([&io] { io.run(); });
  }
  const auto between = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(1 / load.movesPerSecond));
  const std::string tag = std::to_string(std::random_device()() % 100000);
  std::mt19937 random(load.rooms);
  std::vector<std::string> tokens;
  for (int r = 0; r < load.rooms; ++r) {
    LoadRoom& room = rooms.emplace_back(ios[r % threadCount], tallies[r % threadCount], between);
    const std::string roomId = "load-" + tag + "-" + std::to_string(r);
    for (int seat = 0; seat < rules::kSeats; ++seat) {
      const int guest = (r * rules::kSeats + seat) % kGuests;
      if (guest >= std::ssize(tokens)) {
        const std::string from = "127." + std::to_string(1 + guest / kGuestsPerAddress) + ".0.1";
        tokens.push_back(Post(address, "/auth/guest", Json::object(), {}, from)["idToken"]);
      }
      const std::string& token = tokens[guest];
      const Json options = {{"logic", "pelmora"}, {"LobbyType", 1},     {"IsComplexMode", false},
                            {"TierId", "Load"},   {"ThemeId", "Theme"}, {"OnlineVersion", "3.28.6"},
                            {"roomId", roomId}};
      const Json ticket = seat == 0 ? Post(address, "/rooms/create",
                                           {{"name", "PelmoraRoom"}, {"options", options}}, token)
                                    : Post(address, "/rooms/joinById",
                                           {{"roomId", roomId}, {"options", {}}}, token);
      room.players[seat]->Open(address, ticket["ticket"]);
    }
    rooms.back().phase = std::uniform_int_distribution<Clock::rep>(0, between.count())(random);
  }
  const Clock::time_point begin = Clock::now();
  for (size_t r = 0; r < rooms.size(); ++r) {
    const Clock::time_point first =
        begin + (load.spread ? Clock::duration(rooms[r].phase) : kSettling / 2);
    asio::post(ios[r % threadCount], [&room = rooms[r], first] { room.Begin(first); });
  }

  // A match begins once every player of its room has said that it is ready.
  std::this_thread::sleep_for(kSettling);

  const auto clientCpu = [&] {
    double sum = 0;
    for (auto& thread : threads) sum += ThreadCpuMs(thread.native_handle());
    return sum;
  };
  const auto measure = [&](bool on) {
    for (int i = 0; i < threadCount; ++i) {
      asio::post(ios[i], [&tally = tallies[i], on] { tally.measuring = on; });
    }
  };
  measure(true);
  if (measuring) measuring(true);
  const Clock::time_point start = Clock::now();
  const double processAtStart = ProcessCpuMs(), clientsAtStart = clientCpu();
  std::this_thread::sleep_for(std::chrono::duration<double>(load.seconds));
  measure(false);
  if (measuring) measuring(false);
  const double elapsedMs = MsBetween(start, Clock::now());
  const double serverCpu = (ProcessCpuMs() - processAtStart) - (clientCpu() - clientsAtStart);

  for (auto& io : ios) io.stop();
  for (auto& thread : threads) thread.join();

  RoomsLoadFigures figures;
  std::vector<double> relays;
  for (const Tally& tally : tallies) {
    relays.insert(relays.end(), tally.relayMs.begin(), tally.relayMs.end());
    figures.resyncs += tally.resyncs;
    figures.movesPerSecond += tally.moves / (elapsedMs / 1e3);
  }
  std::vector<double> lags;
  for (const Tally& tally : tallies)
    lags.insert(lags.end(), tally.lagMs.begin(), tally.lagMs.end());
  std::ranges::sort(relays);
  std::ranges::sort(lags);
  const auto percentile = [](const std::vector<double>& sorted, double share) {
    return sorted.empty() ? 0 : sorted[size_t(share * double(sorted.size() - 1))];
  };
  const auto at = [&](double share) { return percentile(relays, share); };
  figures.loadLagMs99 = percentile(lags, 0.99);
  figures.relays = static_cast<int>(relays.size());
  figures.relayMs50 = at(0.5);
  figures.relayMs99 = at(0.99);
  figures.relayMsMax = at(1);
  figures.serverCpuShare = serverCpu / elapsedMs;
  rooms.clear();
  probes.clear();
  return figures;
}

// Where the players play when the server is this process's: in a process of their own, in a
// session of its own, so that a busy machine shares its processors between them and the server
// rather than between the server and its own load. Empty where there is no such program.
std::filesystem::path PlayersProgram() {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  const auto program = self.parent_path() / "pelmora-rooms-load";
  return std::filesystem::exists(program, error) ? program : std::filesystem::path();
}

// The players' figures as `PrintFigures` wrote them, and the server's share of a core while
// they measured.
std::optional<RoomsLoadFigures> PlayElsewhere(const std::filesystem::path& program,
                                              const RoomsLoad& load, const std::string& address) {
  std::vector<std::string> arguments = {program.string(),
                                        "--server",
                                        address,
                                        "--rooms",
                                        std::to_string(load.rooms),
                                        "--pace",
                                        std::to_string(load.movesPerSecond),
                                        "--seconds",
                                        std::to_string(load.seconds),
                                        "--figures"};
  if (load.spread) arguments.emplace_back("--spread");
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return std::nullopt;
  }
  FILE* lines = fdopen(out[0], "r");
  std::optional<RoomsLoadFigures> figures;
  Clock::time_point start, end;
  double cpuAtStart = 0, cpuAtEnd = 0;
  char line[512];
  while (lines && std::fgets(line, sizeof line, lines)) {
    // Without the players' goodbyes, which come after.
    if (std::string_view(line).starts_with("measuring")) {
      start = Clock::now();
      cpuAtStart = ProcessCpuMs();
      continue;
    }
    if (std::string_view(line).starts_with("measured")) {
      end = Clock::now();
      cpuAtEnd = ProcessCpuMs();
      continue;
    }
    RoomsLoadFigures read;
    if (std::sscanf(line, "figures %lf %lf %lf %lf %d %d %lf", &read.movesPerSecond,
                    &read.relayMs50, &read.relayMs99, &read.relayMsMax, &read.resyncs, &read.relays,
                    &read.loadLagMs99) == 7) {
      read.serverCpuShare = (cpuAtEnd - cpuAtStart) / MsBetween(start, end);
      figures = read;
    }
  }
  if (lines) fclose(lines);
  int status = 0;
  waitpid(child, &status, 0);
  return figures;
}

}  // namespace

void PrintFigures(const RoomsLoadFigures& figures) {
  std::printf("figures %.3f %.3f %.3f %.3f %d %d %.3f\n", figures.movesPerSecond, figures.relayMs50,
              figures.relayMs99, figures.relayMsMax, figures.resyncs, figures.relays,
              figures.loadLagMs99);
  std::fflush(stdout);
}

RoomsLoadFigures RunRoomsLoad(const RoomsLoad& load) {
  if (!load.address.empty()) return Play(load, Parse(load.address), load.measuring);
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() /
      ("pelmora-rooms-load-" + std::to_string(std::random_device()()));
  std::optional<RoomsLoadFigures> figures;
  {
    // Every player of the load comes from one address, past what the server lets one address
    // hold.
    constexpr int kSpareConnections = 64;
    server::Server own(server::Options{
        .dataFolder = data,
        .connectionsPerAddress = 4 * load.rooms + kSpareConnections,
        .ownsProcess = true,
    });
    if (const auto program = PlayersProgram(); !program.empty() && !load.playersHere) {
      figures = PlayElsewhere(program, load, own.Address());
    }
    // Here, the server's share is what the process spent beside the players' threads.
    if (!figures) figures = Play(load, Parse(own.Address()), {});
  }
  std::filesystem::remove_all(data);
  return *figures;
}

}  // namespace tools
