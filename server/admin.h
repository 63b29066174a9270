#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace server {

struct Services;

// In the data folder: where the running server listens.
inline constexpr const char* kAddressFile = "address";

// The operator's commands.
class Admin {
 public:
  using Arguments = std::vector<std::string>;
  // Gets the arguments after the command's name, and returns the answer.
  using Command = std::function<std::string(const Arguments&)>;

  // `usage` is the name and the arguments, the optional ones in brackets: "ban ID [MINUTES]". The
  // command is only called with a number of arguments that fits it.
  void Add(const std::string& usage, Command command);

  // Refuses an unknown or misused command.
  std::string Run(const Arguments& line) const;

 private:
  struct Entry {
    std::string usage;
    Command command;
  };

  std::string Help() const;

  std::map<std::string, Entry> commands_;
};

// The route that `RemoteAdmin` uses, and the commands on the database and the connections.
void AddAdmin(Services& services);

}  // namespace server
