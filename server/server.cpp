/*
 * Runs the whole server on a thread of its own behind a small handle. Server::Parts completes the
 * options, builds the network and the services on it, starts to listen, and starts the thread
 * last. From then on other threads reach the services through Server::Admin, which posts a task to
 * the network and waits for its result.
 */
#include "server/server.h"

#include <malloc.h>
#include <pthread.h>

#include <future>
#include <thread>

#include "server/admin.h"
#include "server/base/files.h"
#include "server/functions/minigames.h"
#include "server/net/network.h"
#include "server/services.h"

namespace server {
namespace {

// Checks the options and fills in the defaults, so that Network and Services can rely on a data
// folder that exists and a clock that is set.
Options Complete(Options options) {
  if (options.dataFolder.empty()) throw std::runtime_error("the server needs a data folder");
  // Written as a negation so that NaN is refused too.
  if (!(options.speed > 0)) throw std::runtime_error("the speed must be above 0");
  if (options.contentFolder.empty()) {
    // Two levels up from the program: /srv/app/bin/server finds /srv/app/content.
    const auto program = std::filesystem::read_symlink("/proc/self/exe");
    options.contentFolder = program.parent_path().parent_path() / "content";
  }
  if (!options.now) {
    options.now = [] {
      const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
      return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
    };
  }
  std::filesystem::create_directories(options.dataFolder);
  return options;
}

}  // namespace

struct Server::Parts {
  // Fields are built in the order of their declaration, which matters here: `services` keeps
  // references to `options` and `network`, and Listen needs the finished router.
  explicit Parts(Options chosen)
      : options(Complete(std::move(chosen))),
        network(options.speed, options.now, options.connectionsPerAddress, options.wires),
        services(options, network),
        address(network.Listen(options.listenAddress, options.port, services.router)) {
    WriteFile(options.dataFolder / kAddressFile, address);
    PointWebGamesAt(services, address);
    // Started last, so that until here the constructing thread has the services to itself.
    thread = std::thread([this] {
      // Named, so that a profile or `top -H` tells the server's thread from the game's.
      pthread_setname_np(pthread_self(), "pelmora-server");
      network.Run();
    });
  }

  ~Parts() {
    // The thread must have ended before the fields that it uses are destroyed, and it ends when
    // Run returns.
    network.Stop();
    thread.join();
  }

  Options options;
  Network network;
  Services services;
  std::string address;
  std::thread thread;
};

namespace {

// What a freed heap may keep before it is given back, and how far it grows past a request.
constexpr int kKeptFreed = 64 << 20;
// 16 MiB, against the 64 MiB that may stay freed.
constexpr int kGrowthPast = 16 << 20;

// Runs while the argument for Parts is being made, so the limits hold before the network and the
// services allocate. They apply to the whole process, hence the condition.
Options KeepingFreedMemory(Options options) {
  if (options.ownsProcess) {
    mallopt(M_TRIM_THRESHOLD, kKeptFreed);
    mallopt(M_TOP_PAD, kGrowthPast);
  }
  return options;
}

}  // namespace

Server::Server(Options options)
    : parts_(std::make_unique<Parts>(KeepingFreedMemory(std::move(options)))) {}

Server::~Server() = default;

const std::string& Server::Address() const { return parts_->address; }

// Must not be called on the server's own thread, which would wait for a task that it has to run
// itself. A refusal thrown by the command is kept by the packaged_task and thrown again from get()
// on the caller's thread.
std::string Server::Admin(const std::vector<std::string>& arguments) {
  // A packaged_task can be moved but not copied; the shared_ptr lets the posted lambda be copied.
  // Capturing by reference holds because this call blocks until the task is done.
  auto task = std::make_shared<std::packaged_task<std::string()>>(
      [&] { return parts_->services.admin.Run(arguments); });
  auto answer = task->get_future();
  parts_->network.Post([task] { (*task)(); });
  return answer.get();
}

}  // namespace server
