// What a crowd that comes into one room to watch may cost the players of another room that shares
// the room's threads: the server's one room thread and one wire, here.

#include <poll.h>
#include <sys/socket.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "game/rules/legal_moves.h"
#include "game/rules/place.h"
#include "server/net/fetch.h"
#include "server/rooms/room.h"
#include "tests/server/room_line.h"
#include "tests/server/server_fixture.h"
#include "tests/server/time_limit.h"

namespace server {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Where the state keeps what a move needs, as docs/protocol.md orders its fields.
constexpr size_t kSeatsField = 0, kComplexField = 13, kTurnField = 14, kPhaseField = 17,
                 kForcedField = 18, kWinnerField = 19;
constexpr size_t kOwnerField = 0, kCardsField = 3, kMarblesField = 4;
constexpr int kPlaying = 3;

double Ms(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

Clock::duration P99(std::vector<Clock::duration> waits) {
  if (waits.empty()) return Clock::duration::max();
  std::ranges::sort(waits);
  return waits[waits.size() * 99 / 100];
}

// A seated player's socket, and the state as the room has shown it to them.
struct Seated {
  // The next frame, with the state brought up to date by it.
  std::optional<wire::Frame> Next() {
    std::optional<wire::Frame> frame = line->Next();
    if (frame && frame->kind == wire::FrameKind::Welcome) {
      session = frame->parts[1];
      state = frame->parts[3];
    } else if (frame && frame->kind == wire::FrameKind::Patch) {
      state = state.patch(frame->parts[0]);
    }
    return frame;
  }
  // Reads until the room has said `action`, or until the line gives up.
  std::optional<wire::Json> NextNotice(const char* action) {
    for (std::optional<wire::Frame> frame; (frame = Next());) {
      if (frame->kind != wire::FrameKind::Message || frame->parts[0] != "serverMessage") continue;
      if (frame->parts[1]["action"] == action) return frame->parts[1]["dataObject"];
      if (frame->parts[1]["action"] == "onForceResync") ADD_FAILURE() << "a move was refused";
    }
    return std::nullopt;
  }
  bool Playing() const { return state.is_array() && state[kPhaseField] == kPlaying; }

  // The first of the seat's legal actions, as "playerAction" takes it.
  Json FirstLegalAction(int seat) const {
    const wire::Json& seats = state[kSeatsField];
    rules::Board board;
    for (int owner = 0; owner < rules::kSeats; ++owner) {
      const wire::Json& marbles = seats[owner][kMarblesField];
      for (size_t pawn = 0; pawn < marbles.size(); ++pawn) {
        board.places[owner][pawn] = rules::GetLocalPlaceAt(
            owner, {marbles[pawn][1].get<int>(), marbles[pawn][2].get<bool>(),
                    marbles[pawn][3].get<bool>()});
      }
    }
    rules::Hand hand;
    for (const wire::Json& card : seats[seat][kCardsField]) {
      hand.push_back({card[2].get<int>(), static_cast<rules::Suit>(card[1].get<int>())});
    }
    const std::vector<rules::Action> legal = rules::LegalActions(
        {.board = board,
         .seat = seat,
         .hand = hand,
         .state = state[kForcedField] == 1 ? rules::PlayerState::Discarding
                                           : rules::PlayerState::Playing,
         .nextHandSize = static_cast<int>(seats[rules::NextSeat(seat)][kCardsField].size()),
         .complex = state[kComplexField].get<bool>()});
    const rules::Action& action = legal.at(0);
    return Json::array({state[kTurnField].get<int>(), rules::Encode(action),
                        hand.at(action.handIndex).DeckIndex()});
  }

  std::unique_ptr<RoomLine> line;
  std::string session;
  wire::Json state;
};

// The crowd's sockets, read as fast as the server writes to them and pinged once a second, as a
// watching client does, on a thread of their own.
class Watchers {
 public:
  Watchers()
      : thread_([this] {
          const std::string ping = Masked(
              wire::Pack({wire::FrameKind::Message, wire::Json::array({"ping", nullptr})}), true);
          std::vector<char> bytes(1 << 16);
          auto pinged = Clock::now();
          while (!stop_) {
            TakePut();
            std::vector<pollfd> polled;
            for (const auto& line : lines_) {
              if (line) polled.push_back({line->Descriptor(), POLLIN, 0});
            }
            poll(polled.data(), polled.size(), 1);
            for (const pollfd& descriptor : polled) {
              if ((descriptor.revents & POLLIN) == 0) continue;
              const ssize_t got = recv(descriptor.fd, bytes.data(), bytes.size(), MSG_DONTWAIT);
              if (got > 0) heard_ += got;
              if (got == 0) Forget(descriptor.fd);
            }
            if (Clock::now() - pinged < std::chrono::seconds(1)) continue;
            pinged = Clock::now();
            for (const pollfd& descriptor : polled) {
              send(descriptor.fd, ping.data(), ping.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            }
          }
        }) {}
  ~Watchers() {
    stop_ = true;
    thread_.join();
  }

  // The line of the `n`th watcher, whose last line, if any, drops without a word.
  void Put(size_t n, std::unique_ptr<RoomLine> line) {
    const std::lock_guard lock(mutex_);
    put_.emplace_back(n, std::move(line));
  }
  void Drop(size_t n) { Put(n, nullptr); }
  size_t Heard() const { return heard_; }

 private:
  void TakePut() {
    std::vector<std::pair<size_t, std::unique_ptr<RoomLine>>> put;
    {
      const std::lock_guard lock(mutex_);
      put.swap(put_);
    }
    for (auto& [n, line] : put) {
      if (lines_.size() <= n) lines_.resize(n + 1);
      lines_[n] = std::move(line);
    }
  }
  // One that the server has closed.
  void Forget(int descriptor) {
    for (auto& line : lines_) {
      if (line && line->Descriptor() == descriptor) line.reset();
    }
  }

  std::mutex mutex_;
  std::vector<std::pair<size_t, std::unique_ptr<RoomLine>>> put_;
  // On the thread.
  std::vector<std::unique_ptr<RoomLine>> lines_;
  std::atomic<size_t> heard_ = 0;
  std::atomic<bool> stop_ = false;
  std::thread thread_;
};

class RoomCrowd : public ServerTest {
 protected:
  RoomCrowd() {
    roomThreads_ = 1;
    wires_ = 1;
    connectionsPerAddress_ = 1024;
    Restart();
  }

  // The answer to a matchmaking call of the player's.
  Response Matchmake(const Account& player, const std::string& method, const Json& request) {
    return Fetch(server_->Address(), "POST", "/rooms/" + method, request.dump(),
                 {{"Authorization", "Bearer " + player.token}});
  }

  // Four players in a room of that id, the first of whom opened it, playing a match just dealt.
  std::vector<Seated> Table(const std::string& id, int lobbyType) {
    std::vector<Seated> table(rules::kSeats);
    for (int seat = 0; seat < rules::kSeats; ++seat) {
      const Json options = {{"OnlineVersion", "3.28.6"},
                            {"LobbyType", lobbyType},
                            {"IsPublic", true},
                            {"roomId", id}};
      const Response reply =
          seat == 0
              ? Matchmake(NewPlayer(), "create", {{"name", "PelmoraRoom"}, {"options", options}})
              : Matchmake(NewPlayer(), "joinById", {{"roomId", id}, {"options", Json::object()}});
      EXPECT_EQ(reply.status, 200) << reply.body;
      table[seat].line =
          std::make_unique<RoomLine>(server_->Address(), Json::parse(reply.body)["ticket"]);
      table[seat].Next();
    }
    Begin(table, lobbyType == 0);
    return table;
  }

  // Every seat ready, once the master of a friendly room has started its match.
  static void Begin(std::vector<Seated>& table, bool friendly) {
    if (friendly) table[0].line->Send(RoomCall("startFriendlyGame"));
    for (Seated& seated : table) {
      if (friendly) seated.NextNotice("roomStateChanged");
      seated.line->Send(RoomCall("setUserReady"));
    }
    for (Seated& seated : table) {
      while (!seated.Playing() && seated.Next()) {
      }
      ASSERT_TRUE(seated.Playing());
    }
  }

  // The seat on turn plays, and each of the other three hears it: how long the last of them
  // waited for it. The next match begins where this one has ended, in a friendly room; in another
  // nothing is played.
  static std::optional<Clock::duration> Move(std::vector<Seated>& table, bool friendly) {
    if (table[0].state[kWinnerField] != -1) {
      if (friendly) Begin(table, friendly);
      return std::nullopt;
    }
    const int turn = table[0].state[kTurnField];
    const int seat = rules::SeatOnTurn(turn);
    const auto mover = std::ranges::find(
        table, table[0].state[kSeatsField][seat][kOwnerField].get<std::string>(), &Seated::session);
    if (mover == table.end()) {
      ADD_FAILURE() << "nobody holds seat " << seat;
      return std::nullopt;
    }
    const auto start = Clock::now();
    mover->line->Send(RoomCall("playerAction", mover->FirstLegalAction(seat)));
    Clock::duration slowest{};
    for (Seated& seated : table) {
      std::optional<wire::Json> relayed;
      while ((relayed = seated.NextNotice("onPlayerAction")) && (*relayed)["turnCount"] != turn) {
      }
      if (!relayed) return milliseconds(5000);
      if (&seated != &*mover) slowest = std::max(slowest, Clock::now() - start);
    }
    return slowest;
  }

  struct Crowded {
    std::vector<Clock::duration> waits;  // Of the other room's moves.
    size_t admitted = 0;                 // Who were let open a socket.
    std::vector<size_t> refused;
    int returns = 0;
    size_t heard = 0;  // Bytes.
  };

  // The other room's moves, one due every 20 ms for `seconds`: how long each took to reach its
  // players.
  static std::vector<Clock::duration> Moves(std::vector<Seated>& other, double seconds) {
    std::vector<Clock::duration> waits;
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    for (auto due = Clock::now(); Clock::now() < end; due += milliseconds(20)) {
      std::this_thread::sleep_until(due);
      const std::optional<Clock::duration> wait = Move(other, /*friendly=*/false);
      if (!wait) break;
      waits.push_back(*wait);
    }
    return waits;
  }

  // The crowd joins the friendly room of that id, in which four play, a few of them at once, and
  // stays: each in turn drops and comes back, some three hundred a second in all (fewer where the
  // sanitisers slow everything down), while the other room's moves are measured for `seconds`.
  Crowded WhileWatched(const std::string& id, const std::vector<Account>& crowd,
                       std::vector<Seated>& other, double seconds) {
    std::vector<Seated> watched = Table(id, /*lobbyType=*/0);
    std::atomic<bool> stop = false;
    std::thread playing([&] {
      try {
        while (!stop) {
          Move(watched, /*friendly=*/true);
          std::this_thread::sleep_for(milliseconds(5));
        }
      } catch (const std::exception& error) {
        ADD_FAILURE() << "the watched room's players were cut off: " << error.what();
      }
    });
    Watchers watchers;
    std::atomic<int> returns = 0;
    const auto join = [&](size_t n) { return Join(crowd[n], id, &watchers, n); };
    constexpr int kJoiners = 4;
    std::vector<std::vector<size_t>> admittedBy(kJoiners), refusedBy(kJoiners);
    std::vector<std::thread> coming;
    for (int joiner = 0; joiner < kJoiners; ++joiner) {
      coming.emplace_back([&, joiner] {
        std::vector<size_t>& in = admittedBy[joiner];
        for (size_t n = joiner; n < crowd.size(); n += kJoiners) {
          (join(n) ? in : refusedBy[joiner]).push_back(n);
        }
        for (size_t turn = 0; !stop && !in.empty(); ++turn) {
          const size_t n = in[turn % in.size()];
          watchers.Drop(n);
          std::this_thread::sleep_for(milliseconds(10) * kSanitisedSlowdown);
          returns += join(n);
        }
      });
    }
    Crowded crowded{.waits = Moves(other, seconds)};
    stop = true;
    for (std::thread& thread : coming) thread.join();
    playing.join();
    for (int joiner = 0; joiner < kJoiners; ++joiner) {
      crowded.admitted += admittedBy[joiner].size();
      crowded.refused.insert(crowded.refused.end(), refusedBy[joiner].begin(),
                             refusedBy[joiner].end());
    }
    crowded.returns = returns;
    crowded.heard = watchers.Heard();
    return crowded;
  }

  // Whether the player got into the room by its id, or was refused as by a full room; their line
  // goes to `watchers` as the `n`th. Without waiting for the welcome, as a crowd would not.
  bool Join(const Account& player, const std::string& id, Watchers* watchers = nullptr,
            size_t n = 0) {
    for (;;) {
      const Response reply =
          Matchmake(player, "joinById", {{"roomId", id}, {"options", Json::object()}});
      if (reply.status == 200) {
        // The room may have filled, or its next match begun to start, since the ticket: the
        // socket is then refused, or closed.
        try {
          auto line =
              std::make_unique<RoomLine>(server_->Address(), Json::parse(reply.body)["ticket"]);
          if (watchers) watchers->Put(n, std::move(line));
          return true;
        } catch (const boost::system::system_error&) {
        }
      } else if (reply.body.find("starting") == std::string::npos) {
        EXPECT_EQ(reply.status, 412) << reply.body;
        return false;
      }
      // Between two of the watched room's matches.
      std::this_thread::sleep_for(milliseconds(20));
    }
  }

  // How many users the room holds.
  size_t Held(const std::string& id) {
    for (const Json& described : Json::parse(server_->Admin({"rooms"}))) {
      if (described["roomId"] == id) return described["users"].size();
    }
    return 0;
  }
};

// Two hundred new accounts joined one friendly room by its id while its seated four played on,
// and stayed, each dropping now and then and coming back, as a phone does when it goes to the
// background: every coming and going sent the whole list of the room's users to each of them, 2.2
// to 2.8 GB in four seconds, and another room's players on the same threads waited 149 to 652 ms
// at the 99th percentile for a move to reach them, 3 to 4 ms while a crowd as large as a room now
// holds came and went. A room holds its four seats and so many watchers, who keep their places
// while they are away; the rest are refused as by a room that takes nobody new.
TEST_F(RoomCrowd, AFullRoomTurnsTheCrowdAwayAndAnotherRoomsMovesStayQuick) {
  constexpr int kCrowd = 200;
  std::vector<Account> crowd, few;
  for (int n = 0; int(crowd.size() + few.size()) < kCrowd + Room::kMostWatching; ++n) {
    if (const auto guest = GuestFrom(SpreadAddress(n))) {
      (int(few.size()) < Room::kMostWatching ? few : crowd).push_back(*guest);
    }
    now_ += kSecondMs / 2;
    ASSERT_LT(n, 4 * kCrowd);
  }
  std::vector<Seated> other = Table("other", /*lobbyType=*/1);

  const Crowded ordinary = WhileWatched("100001", few, other, 2);
  const Crowded crowded = WhileWatched("200002", crowd, other, 4);
  const Clock::duration usual = P99(ordinary.waits), slowest = P99(crowded.waits);
  std::printf(
      "the room holds %zu users; of the crowd of %d, %zu were let open a socket and came back %d "
      "times, %zu were refused; %zu KB sent to them; the other room's moves reached its players "
      "within %.1f ms at the 99th percentile of %zu (%.1f ms while %d came and went %d times, %zu "
      "KB)\n",
      Held("200002"), kCrowd, crowded.admitted, crowded.returns, crowded.refused.size(),
      crowded.heard / 1024, Ms(slowest), crowded.waits.size(), Ms(usual), Room::kMostWatching,
      ordinary.returns, ordinary.heard / 1024);
  EXPECT_EQ(Held("200002"), size_t{Room::kMostUsers});
  // Some who came in together found the room full only as their sockets opened, and were let go.
  EXPECT_GE(crowded.admitted, size_t{Room::kMostWatching});
  EXPECT_EQ(crowded.admitted + crowded.refused.size(), size_t{kCrowd});
  EXPECT_GT(crowded.returns, 20);
  EXPECT_GT(crowded.waits.size(), 50u);
  EXPECT_LT(Ms(slowest), WaitBar(Ms(usual)));
  // Those who watch keep their places while they are away.
  for (size_t n = 0; n < std::min<size_t>(crowded.refused.size(), 20); ++n) {
    EXPECT_FALSE(Join(crowd[crowded.refused[n]], "200002"));
  }
}

// The lobby lists what a room holds; one who leaves for good makes room for another, and the
// room's own players come back to it when it is full.
TEST_F(RoomCrowd, OneWhoLeavesMakesRoomAndTheListingSaysHowManyItHolds) {
  const std::string room = "535353";
  std::vector<Seated> seated = Table(room, /*lobbyType=*/0);
  std::vector<std::unique_ptr<RoomLine>> watching;
  std::vector<Account> crowd;
  for (int n = 0; int(crowd.size()) < Room::kMostWatching + 1; ++n) {
    if (const auto guest = GuestFrom(SpreadAddress(n))) crowd.push_back(*guest);
  }
  const auto join = [&](const Account& player) {
    return Matchmake(player, "joinById", {{"roomId", room}, {"options", Json::object()}});
  };
  for (int n = 0; n < Room::kMostWatching; ++n) {
    const Response reply = join(crowd[n]);
    ASSERT_EQ(reply.status, 200) << reply.body;
    watching.push_back(
        std::make_unique<RoomLine>(server_->Address(), Json::parse(reply.body)["ticket"]));
    ASSERT_TRUE(RoomAnswers(*watching.back()));
  }
  const Account& last = crowd.back();
  EXPECT_EQ(join(last).status, 412);

  const Response lobby = Matchmake(last, "joinOrCreate", {{"name", "lobby"}});
  ASSERT_EQ(lobby.status, 200);
  RoomLine listing(server_->Address(), Json::parse(lobby.body)["ticket"]);
  listing.Next();
  const std::optional<wire::Frame> rooms = listing.Next();
  ASSERT_TRUE(rooms && rooms->parts[0] == "rooms");
  ASSERT_EQ(rooms->parts[1].size(), 1u);
  EXPECT_EQ(rooms->parts[1][0]["clients"], Room::kMostUsers);
  EXPECT_EQ(rooms->parts[1][0]["maxClients"], Room::kMostUsers);

  // One who is in it is let in again, as after a drop; one who leaves for good makes room.
  const Response back = Matchmake(crowd[0], "joinById", {{"roomId", room}, {"options", {}}});
  EXPECT_EQ(back.status, 200) << back.body;
  watching.front()->Send({wire::FrameKind::Leave});
  Response reply;
  for (const auto end = Clock::now() + std::chrono::seconds(5); Clock::now() < end;) {
    if ((reply = join(last)).status == 200) break;
    std::this_thread::sleep_for(milliseconds(10));
  }
  EXPECT_EQ(reply.status, 200) << reply.body;
}

}  // namespace
}  // namespace server
