#pragma once

#include <filesystem>
#include <string>
#include <thread>

#include "server/net/http.h"

// Keeps a server writing, so that a kill finds it at work, and counts what it acknowledged. Each
// round writes to the database, wins a paid match and uploads a file.
class BusyPlayer {
 public:
  // Signs in, then writes on a thread of its own until the server is gone or `Stop` is called.
  explicit BusyPlayer(std::string address);

  void Stop();
  int Acknowledged() const { return notes_ + wins_ + uploads_; }
  // Throws unless the server, now at `address`, still has it all. The one write that was under way
  // may be there or not, but never in part.
  void RequireNothingLost(std::string address, const std::filesystem::path& server_folder);

 private:
  void PlayRound();
  server::Json Ask(const char* method, const std::string& target, const std::string& body = {});
  std::string Location(const std::string& below) const;

  std::string address_, uid_, token_, tier_;
  int notes_ = 0, wins_ = 0, uploads_ = 0;
  std::jthread thread_;
};
