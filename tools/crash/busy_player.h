#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "server/net/http.h"

// Keeps a server writing, so that a kill finds it at work, and counts what it acknowledged. Each
// round writes to the database and uploads a file; the first also wins the one paid match that
// needs no room, the onboarding table's.
class BusyPlayer {
 public:
  // Signs in, then writes on a thread of its own until the server is gone or `Stop` is called.
  explicit BusyPlayer(std::string address);

  void Stop();
  int Acknowledged() const { return notes_ + wins_ + uploads_; }
  // Throws unless `writes` are acknowledged within a few seconds, which a server that refuses a
  // write, or that answers nothing, keeps from happening.
  void AwaitAcknowledged(int writes) const;
  // Throws unless the server, now at `address`, still has it all. The one write that was under way
  // may be there or not, but never in part.
  void RequireNothingLost(std::string address, const std::filesystem::path& server_folder);

 private:
  void PlayRound();
  server::Json Ask(const char* method, const std::string& target, const std::string& body = {});
  std::string Location(const std::string& below) const;
  std::string Refusal() const;

  std::string address_, uid_, token_, tier_;
  std::atomic<int> notes_ = 0, wins_ = 0, uploads_ = 0;
  // What the server refused, which stopped the writing; a server that is gone refuses nothing.
  std::string refusal_;
  mutable std::mutex refusalLock_;
  std::jthread thread_;
};
