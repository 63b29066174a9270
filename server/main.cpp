/*
 * Runs the program either as the server or, when the first argument is "admin", as a one-shot
 * command for a data folder. Both paths report failure by throwing, and main turns that into a
 * line on standard error and exit status 1.
 */
#include <csignal>
#include <iostream>

#include "server/base/text.h"
#include "server/server.h"

namespace {

constexpr const char* kUsage =
    "usage: pelmora-server --data DIR [--port N] [--listen ADDRESS] [--speed N]\n"
    "                      [--developer on|off]\n"
    "       pelmora-server admin --data DIR COMMAND...   (the command `help` lists them)";

using Arguments = std::vector<std::string>;

// Options come in name and value pairs, so an empty or odd-length list gets the usage text. A
// repeated option takes its last value.
server::Options ReadOptions(const Arguments& arguments) {
  if (arguments.empty() || arguments.size() % 2 != 0) throw std::runtime_error(kUsage);
  server::Options options;
  for (size_t i = 0; i < arguments.size(); i += 2) {
    const std::string& name = arguments[i];
    const std::string& value = arguments[i + 1];
    if (name == "--data") {
      options.dataFolder = value;
    } else if (name == "--listen") {
      options.listenAddress = value;
    } else if (name == "--port") {
      options.port = static_cast<int>(server::ToInteger(value, 0, 65535));
    } else if (name == "--speed") {
      options.speed = server::ToNumber(value);
    } else if (name == "--developer" && (value == "on" || value == "off")) {
      options.developer = value == "on";
    } else {
      throw std::runtime_error(kUsage);
    }
  }
  return options;
}

void Serve(server::Options options) {
  // Blocked before the server's thread starts, so that only this thread ever sees them.
  sigset_t endings;
  sigemptyset(&endings);
  sigaddset(&endings, SIGINT);
  sigaddset(&endings, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  options.ownsProcess = true;
  const server::Server running(std::move(options));
  // The flush in endl lets a process that reads this through a pipe see the address at once.
  std::cout << running.Address() << std::endl;
  int received = 0;
  // Sleeps until SIGINT or SIGTERM arrives; returning then destroys the server, and main exits
  // with 0.
  sigwait(&endings, &received);
}

void Administer(const Arguments& arguments) {
  // Four is the least that holds a command: "admin --data d help" passes on just "help".
  if (arguments.size() < 4 || arguments[1] != "--data") throw std::runtime_error(kUsage);
  std::cout << server::RemoteAdmin(arguments[2], {arguments.begin() + 3, arguments.end()}) << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  const Arguments arguments(argv + 1, argv + argc);
  try {
    if (!arguments.empty() && arguments[0] == "admin") {
      Administer(arguments);
    } else {
      Serve(ReadOptions(arguments));
    }
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
