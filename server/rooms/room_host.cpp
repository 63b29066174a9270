/*
 * Takes work from the server's thread to the one thread that a room is played on, and leaves the
 * lobby an outline of the room to read meanwhile. A piece of work runs first, then `Show` stores
 * the new outline, and last the batch ends and the lines deliver what the room sent. Entries are
 * counted as players are let in and again once the room has taken them; the difference is who is
 * still on the way.
 */
#include "server/rooms/room_host.h"

#include <pthread.h>

#include <algorithm>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <cassert>
#include <iostream>

#include "server/base/keyed_hash.h"
#include "server/net/handoff.h"

namespace server {

namespace asio = boost::asio;

struct RoomThreads::Loop {
  asio::io_context io{1};
  // Without it `run` would return as soon as the loop had nothing to do, and the thread would end.
  asio::executor_work_guard<asio::io_context::executor_type> guard = asio::make_work_guard(io);
  // What the wires and the server's thread hand a room thread together, the messages of a crowd of
  // players that came at once, wakes it once.
  net::Handoff handoff{io};
  std::thread thread{[this] {
    pthread_setname_np(pthread_self(), "pelmora-rooms");
    io.run();
  }};
};

RoomThreads::RoomThreads(unsigned count) {
  constexpr unsigned kFewest = 2, kMost = 8;
  // Sixteen processors give 4 threads and 64 give 8; an unknown number, reported as 0, gives 2. A
  // count that is passed in is not clamped.
  if (count == 0) count = std::clamp(std::thread::hardware_concurrency() / 4, kFewest, kMost);
  for (unsigned n = 0; n < count; ++n) loops_.push_back(std::make_unique<Loop>());
}

RoomThreads::~RoomThreads() { Stop(); }

void RoomThreads::Post(size_t thread, std::function<void()> work, bool now) {
  const std::lock_guard lock(mutex_);
  if (stopped_) return;
  net::Handoff& handoff = loops_.at(thread)->handoff;
  now ? handoff.PostNow(std::move(work)) : handoff.Post(std::move(work));
}

// The threads are joined outside the lock, as work still running may itself call `Post`, which
// needs the mutex. A second call finds no loops left.
void RoomThreads::Stop() {
  std::vector<std::unique_ptr<Loop>> loops;
  {
    const std::lock_guard lock(mutex_);
    stopped_ = true;
    loops.swap(loops_);
  }
  for (auto& loop : loops) {
    loop->guard.reset();
    loop->io.stop();
    loop->thread.join();
  }
  // The work that never ran, and the rooms that only it held, go with the loops.
}

thread_local int Line::batchDepth_ = 0;
thread_local Line::Batched Line::batched_;

Line::Batch::Batch() { ++batchDepth_; }

// A batch inside another only lowers the depth; the outermost delivers, in the order queued.
// `together` is destroyed after this body, so it spans all the deliveries.
Line::Batch::~Batch() {
  if (--batchDepth_ > 0) return;
  Batched sends;
  sends.swap(batched_);
  for (auto& [line, out] : sends) line->Deliver(out);
}

void Line::Queue(Out out) {
  if (batchDepth_ == 0) return Deliver(out);
  batched_.emplace_back(shared_from_this(), std::move(out));
}

// The lock is held through the send, so `Shut` cannot return while the peer is in use.
void Line::Deliver(Out& out) {
  const std::lock_guard lock(mutex_);
  if (!peer_) return;
  if (out.closeCode != 0) return peer_->Close(out.closeCode);
  if (out.binary) return peer_->SendBinary(std::move(out.bytes));
  peer_->Send(std::move(out.bytes));
}

void Line::Shut() {
  const std::lock_guard lock(mutex_);
  peer_ = nullptr;
}

RoomHost::Playing::Playing(RoomHost& host) : host(host) {
  [[maybe_unused]] const bool twice = host.playing_.exchange(true);
  assert(!twice && "a room is played on two threads at once");
  // The first piece of work finds no thread stored and puts in its own; later the exchange fails
  // and loads the stored id into `none`, for the assertion to compare.
  std::thread::id none;
  [[maybe_unused]] const bool first =
      host.playedOn_.compare_exchange_strong(none, std::this_thread::get_id());
  assert((first || none == std::this_thread::get_id()) && "a room has left its thread");
}

RoomHost::RoomHost(std::shared_ptr<Room> room, const std::shared_ptr<RoomThreads>& threads)
    : id_(room->Id()),
      settings_(room->Settings()),
      thread_(KeyedHash(id_) % threads->Count()),
      room_(std::move(room)),
      threads_(threads),
      seen_(std::make_shared<Room::Outline>(room_->Outlined())) {
  // A match that would begin without a player on the way in waits for them to arrive: the lobby
  // matched them with a seat, which they would otherwise watch from.
  room_->WaitWhile([this] { return arrived_ < entries_; });
}

std::shared_ptr<const Room::Outline> RoomHost::Seen() const {
  const std::lock_guard lock(mutex_);
  return seen_;
}

bool RoomHost::IsOver() const {
  const std::lock_guard lock(mutex_);
  return entered_ == entries_ && seen_->IsEmpty();
}

void RoomHost::Enter(const std::string& uid, std::function<void(Room&)> connect) {
  ++entries_;
  entrants_.push_back(uid);
  Post(std::move(connect), /*entry=*/true);
}

// Outline and count are read under one lock, so that they agree. With 5 entries, 3 of them entered
// and 4 names kept, 2 players are on the way, so the oldest 2 names go.
std::shared_ptr<const Room::Outline> RoomHost::SeenAndOnTheWay() const {
  std::shared_ptr<const Room::Outline> seen;
  int entered = 0;
  {
    const std::lock_guard lock(mutex_);
    seen = seen_;
    entered = entered_;
  }
  // The outline shows every entry up to `entered`, and none after it.
  const std::ptrdiff_t taken = std::ssize(entrants_) - (entries_ - entered);
  if (taken > 0) entrants_.erase(entrants_.begin(), entrants_.begin() + taken);
  return seen;
}

bool RoomHost::HasSeatFor(const std::string& uid, double now) const {
  // The trimming runs before the arguments are evaluated, so the span covers the shortened list.
  return SeenAndOnTheWay()->HasSeatFor(uid, now, entrants_);
}

bool RoomHost::HasRoomFor(const std::string& uid) const {
  return SeenAndOnTheWay()->HasRoomFor(uid, entrants_);
}

void RoomHost::Post(std::function<void(Room&)> work, bool entry, bool now) {
  const std::shared_ptr<RoomThreads> threads = threads_.lock();
  if (!threads) return;
  threads->Post(
      thread_,
      [self = shared_from_this(), work = std::move(work), entry] {
        const Playing playing(*self);
        const Line::Batch batch;
        self->arrived_ += entry;
        // What is thrown stops here, so the loop lives on and `Show` still counts the entry;
        // uncounted, it would keep `IsOver` false for good.
        try {
          work(*self->room_);
        } catch (const std::exception& error) {
          std::cerr << "server: room " << self->id_ << ": " << error.what() << '\n';
        }
        self->Show(entry);
      },
      now);
}

// A ping or a tick that changed nothing is not outlined again.
void RoomHost::Show(bool entry) {
  nextStep_ = room_->NextStep();
  std::shared_ptr<const Room::Outline> seen;
  if (room_->Version() != shownVersion_) {
    shownVersion_ = room_->Version();
    seen = std::make_shared<const Room::Outline>(room_->Outlined());
  }
  // An entry that changed nothing must still be counted below, under the same lock as the outline.
  if (!seen && !entry) return;
  const std::lock_guard lock(mutex_);
  if (seen) seen_ = std::move(seen);
  entered_ += entry;
}

// The rooms must all belong to the threads of the first. Those on one thread share a batch, so
// their sends wait until the last of them has ticked.
void RoomHost::TickAll(const std::vector<std::shared_ptr<RoomHost>>& rooms, double now) {
  if (rooms.empty()) return;
  const std::shared_ptr<RoomThreads> threads = rooms.front()->threads_.lock();
  if (!threads) return;
  std::vector<std::vector<std::shared_ptr<RoomHost>>> byThread(threads->Count());
  for (const auto& room : rooms) {
    if (now >= room->nextStep_) byThread.at(room->thread_).push_back(room);
  }
  for (size_t thread = 0; thread < byThread.size(); ++thread) {
    if (byThread[thread].empty()) continue;
    threads->Post(thread, [rooms = std::move(byThread[thread]), now] {
      const Line::Batch batch;
      for (const auto& room : rooms) {
        const Playing playing(*room);
        // A room with no step due only learns the time, and shows nothing new.
        const bool due = now >= room->room_->NextStep();
        try {
          room->room_->Tick(now);
        } catch (const std::exception& error) {
          std::cerr << "server: room " << room->id_ << ": " << error.what() << '\n';
        }
        if (due) {
          room->Show();
        } else {
          room->nextStep_ = room->room_->NextStep();
        }
      }
    });
  }
}

}  // namespace server
