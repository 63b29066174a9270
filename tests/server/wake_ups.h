#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

namespace server {

// How many times the threads of this process whose names begin with `prefix` have gone to sleep,
// and so woken again: a count that a busy machine leaves as it is.
// The same for each such thread, by its id.
inline std::map<std::string, long> WakeUpsByThread(std::string_view prefix) {
  std::map<std::string, long> wakeUps;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    std::getline(comm, name);
    if (!name.starts_with(prefix)) continue;
    std::ifstream status(task.path() / "status");
    constexpr std::string_view kVoluntary = "voluntary_ctxt_switches:";
    long& count = wakeUps[task.path().filename().string()];
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with(kVoluntary)) count += std::stol(line.substr(kVoluntary.size()));
    }
  }
  return wakeUps;
}

inline long WakeUps(std::string_view prefix) {
  long wakeUps = 0;
  for (const auto& [thread, count] : WakeUpsByThread(prefix)) wakeUps += count;
  return wakeUps;
}

}  // namespace server
