#pragma once

#include <string>
#include <vector>

#include "server/net/http.h"
#include "wire/room_frames.h"

namespace server {

// The socket of one user of a room, if there is one, and the faults that the operator can put on
// it to try a client's recovery.
class Outlet {
 public:
  bool IsOpen() const { return peer_ != nullptr; }
  bool Is(const Peer& peer) const { return peer_ == &peer; }

  void Open(Peer& peer) { peer_ = &peer; }
  // For a socket that has ended.
  void Forget() { *this = {}; }
  void Close(int code) {
    Release();
    if (peer_) peer_->Close(code);
    Forget();
  }

  void Send(const wire::Frame& frame) {
    if (peer_) SendPacked(wire::Pack(frame));
  }
  void SendPacked(std::string bytes) {
    if (!peer_) return;
    if (stalledUntil_ == 0 && held_.empty()) return peer_->SendBinary(std::move(bytes));
    held_.push_back(std::move(bytes));
    if (stalledUntil_ == 0) Release();
  }

  // Holds everything back, in order.
  void StallUntil(double time) { stalledUntil_ = time; }
  // When it stops holding back what it is sent; zero while it does not.
  double StalledUntil() const { return stalledUntil_; }
  void Tick(double now) {
    if (now >= stalledUntil_) Release();
  }

  // How many of the next relayed actions this user does not get.
  int relaysToWithhold = 0;

 private:
  void Release() {
    stalledUntil_ = 0;
    for (std::string& bytes : std::exchange(held_, {})) peer_->SendBinary(std::move(bytes));
  }

  Peer* peer_ = nullptr;
  double stalledUntil_ = 0;
  std::vector<std::string> held_;
};

}  // namespace server
