#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace server {

struct Options {
  std::filesystem::path dataFolder;
  // Holds `seed/` and the baked pictures. Empty means `../content` beside the running program.
  std::filesystem::path contentFolder;
  std::string listenAddress = "127.0.0.1";
  int port = 0;  // 0 picks a free one.
  // How many times faster than real time the timers run. Dates are not affected.
  double speed = 1;
  // The date in Unix milliseconds, asked on the server's thread. Empty means the system's.
  std::function<std::int64_t()> now;
  // More connections than this from one address are refused as they come.
  int connectionsPerAddress = 256;
  // How many threads play the rooms, and how many read and write the sockets: 0 sizes each by the
  // processors, as a deployment does.
  unsigned roomThreads = 0;
  unsigned wires = 0;
  // Answers the functions that only developers' builds call, such as a test of the missions.
  bool developer = false;
  // The server has its process to itself, as the deployed server and its load tools do: memory
  // that a large request freed stays in the heap for the next one, where giving it back to the
  // system had every such request fault its pages in again. The game's own small server leaves
  // the heap as it is, to keep no more memory than it needs.
  bool ownsProcess = false;
};

// The local stand-in for the game's hosted services (docs/protocol.md), on a thread of its own.
// It listens once constructed, and stops when destroyed.
class Server {
 public:
  // Throws std::runtime_error when the port or the data folder cannot be had.
  explicit Server(Options options);
  ~Server();

  // Such as "http://127.0.0.1:40123".
  const std::string& Address() const;

  // Runs an admin command such as {"get", "GameData/State"} and returns its answer; {"help"} lists
  // them. Throws std::runtime_error with the reason when the command is refused.
  std::string Admin(const std::vector<std::string>& arguments);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

// `Server::Admin` for the server that runs on `dataFolder` in any process.
std::string RemoteAdmin(const std::filesystem::path& dataFolder,
                        const std::vector<std::string>& arguments);

}  // namespace server
