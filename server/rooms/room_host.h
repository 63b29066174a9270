#pragma once

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "server/net/network.h"
#include "server/rooms/room.h"

namespace server {

// The threads that the rooms play on, each a loop of its own. A room keeps to one of them, chosen
// by its id as a deployment would shard its rooms, so that nothing a room holds is touched by two
// threads, and a busy room holds up only the rooms that share its thread.
class RoomThreads {
 public:
  // A quarter of the processors, two at least and eight at most, unless `count` says.
  explicit RoomThreads(unsigned count = 0);
  ~RoomThreads();

  size_t Count() const { return loops_.size(); }
  // Nothing, once stopped. What the caller will wait for goes `now`, past any hold on handing over.
  void Post(size_t thread, std::function<void()> work, bool now = false);
  // Lets go of the work that still waits, on the caller's thread.
  void Stop();

 private:
  struct Loop;
  std::mutex mutex_;
  std::vector<std::unique_ptr<Loop>> loops_;
  bool stopped_ = false;
};

// A room's way to one player's socket, from the room's thread. What the room sends in one piece of
// work goes out as that piece ends, once the lobby can see what the piece changed: whoever hears of
// a change and asks the lobby again finds it there. Once the socket has ended on the server's
// thread nothing more reaches it.
class Line : public Peer, public std::enable_shared_from_this<Line> {
 public:
  explicit Line(Peer& peer) : peer_(&peer) {}

  void Send(std::string text) override { Queue({std::move(text), /*binary=*/false}); }
  void SendBinary(std::string bytes) override { Queue({std::move(bytes), /*binary=*/true}); }
  void Close(int code) override { Queue({{}, false, code}); }

  // On the server's thread, as the socket ends.
  void Shut();

  // While one lives on a thread, what the lines are sent there waits for it to end, and then goes
  // out to each socket in one send.
  struct Batch {
    Batch();
    ~Batch();
    const SendsTogether together;
  };

 private:
  struct Out {
    std::string bytes;
    bool binary = false;
    int closeCode = 0;
  };
  using Batched = std::vector<std::pair<std::shared_ptr<Line>, Out>>;
  static thread_local int batchDepth_;
  static thread_local Batched batched_;
  void Queue(Out out);
  void Deliver(Out& out);

  std::mutex mutex_;
  Peer* peer_;
};

// One room on its thread, and what the lobby, on the server's, may know of it meanwhile.
class RoomHost : public std::enable_shared_from_this<RoomHost> {
 public:
  // Whoever owns the threads keeps them for as long as they are wanted: once they have gone, work
  // handed to the room is let go of unrun.
  RoomHost(std::shared_ptr<Room> room, const std::shared_ptr<RoomThreads>& threads);

  const std::string& Id() const { return id_; }
  // As the room was opened with: all that matchmaking and the listing read of them stays so.
  const RoomSettings& Settings() const { return settings_; }
  // What the room looked like after the last piece of work that it has finished.
  std::shared_ptr<const Room::Outline> Seen() const;

  // Runs the work on the room's thread, and then shows what it changed.
  void Post(std::function<void(Room&)> work) { Post(std::move(work), /*entry=*/false); }
  // The same for one who was let in: the room is not over while one is on the way, and the seat
  // that they will take is no longer free to anybody else.
  void Enter(const std::string& uid, std::function<void(Room&)> connect);
  // Whether the room would seat the player, as it last showed itself, once those on their way in
  // have taken their seats. On the server's thread.
  bool HasSeatFor(const std::string& uid, double now) const;
  // Whether it would hold the player at all, as it last showed itself, once those on their way in
  // are in. On the server's thread.
  bool HasRoomFor(const std::string& uid) const;
  // The same, waiting for the answer: for the operator's commands, as no room's thread ever waits
  // for the server's.
  template <class Answer>
  Answer Ask(std::function<Answer(Room&)> ask) {
    auto promise = std::make_shared<std::promise<Answer>>();
    std::future<Answer> answer = promise->get_future();
    Post(
        [promise, ask = std::move(ask)](Room& room) {
          try {
            promise->set_value(ask(room));
          } catch (...) {
            promise->set_exception(std::current_exception());
          }
        },
        /*entry=*/false, /*now=*/true);
    return answer.get();
  }

  // Ticks each room that has a step due on its thread, with one handover to each thread for all of
  // its rooms. A room whose next step lies ahead is left asleep: whatever comes to it meanwhile
  // brings the time along.
  static void TickAll(const std::vector<std::shared_ptr<RoomHost>>& rooms, double now);

  // Whether it is empty, with nobody on the way in.
  bool IsOver() const;

 private:
  void Post(std::function<void(Room&)> work, bool entry, bool now = false);
  // The outline, with `entrants_` cut down to those on their way whom it does not show yet.
  std::shared_ptr<const Room::Outline> SeenAndOnTheWay() const;
  // On the room's thread, after a piece of work.
  void Show(bool entry = false);
  // For as long as the room is played: it never is on two threads at once, nor ever on a thread
  // other than its own.
  struct Playing {
    explicit Playing(RoomHost& host);
    ~Playing() { host.playing_ = false; }
    RoomHost& host;
  };

  const std::string id_;
  const RoomSettings settings_;
  const size_t thread_;
  std::shared_ptr<Room> room_;
  std::atomic<bool> playing_ = false;
  std::atomic<std::thread::id> playedOn_;
  // Never held from the room's thread, which would stop them from itself if it let go last.
  std::weak_ptr<RoomThreads> threads_;
  mutable std::mutex mutex_;
  std::shared_ptr<const Room::Outline> seen_;
  std::uint64_t shownVersion_ = 0;  // On the room's thread.
  // When the room's tick next has a step to take, as it was after its last piece of work.
  std::atomic<double> nextStep_ = 0;
  // How many came in, written on the server's thread, how many of them have reached the room's,
  // and how many the room has taken, under the mutex.
  std::atomic<int> entries_ = 0;
  std::atomic<int> arrived_ = 0;
  int entered_ = 0;
  // The players of the last entries, in order, on the server's thread: those that the room has not
  // taken yet are on their way.
  mutable std::vector<std::string> entrants_;
};

}  // namespace server
