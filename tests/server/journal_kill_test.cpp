// What a server killed in the middle of its writes keeps, while it folds its journal.

#include <signal.h>

#include <atomic>
#include <chrono>
#include <map>
#include <optional>
#include <random>
#include <thread>

#include "server/base/sql.h"
#include "tests/server/server_fixture.h"

namespace server {
namespace {

using Members = std::map<std::string, std::int64_t>;

// A write: a member's new value, or none for a removal.
struct Write {
  std::string key;
  std::optional<std::int64_t> value;

  void To(Members& members) const {
    value ? void(members[key] = *value) : void(members.erase(key));
  }
};

Members MembersOf(const Json& object) {
  Members members;
  if (object.is_object()) {
    for (const auto& [key, value] : object.items()) members[key] = value.get<std::int64_t>();
  }
  return members;
}

// The server program on the test's data folder, with its address.
struct Child {
  explicit Child(const std::filesystem::path& data) {
    const auto program =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("pelmora-server");
    const std::string command =
        "echo $$; exec '" + program.string() + "' --data '" + data.string() + "'";
    output = popen(command.c_str(), "r");
    char text[100] = {};
    if (fscanf(output, "%d %99s", &pid, text) == 2) address = text;
  }
  ~Child() {
    kill(pid, SIGKILL);
    pclose(output);
  }

  FILE* output;
  int pid = 0;
  std::string address;
};

class ServerLoadKill : public ServerTest {};

// The first start finds a journal past its bound, which the server folds in steps between
// requests, and each later one a journal long enough that writes fold part of it into the
// snapshot; the server is killed while it writes: every write that it acknowledged is there the
// next time, and the one it was making when it died is there whole or not at all.
TEST_F(ServerLoadKill, KeepsWhatItAcknowledgedWhenKilledWhileItFoldsTheJournal) {
  // The program keeps the real date, which the token must be good for.
  now_ = std::time(nullptr) * kSecondMs;
  const Account me = NewPlayer();
  server_.reset();
  {
    Sql sql(DataFolder() / "server.sqlite");
    for (int row = 0; row < 4990; ++row) {
      sql.Run("INSERT INTO journal (path, value) VALUES (?, ?)",
              {"Fill/r" + std::to_string(row % 50) + "/n" + std::to_string(row), "1"});
    }
  }
  const std::string info = "/db/" + me.Node() + "/PlayerInfo/Kept";
  std::mt19937 random(11);
  Members acknowledged;
  std::optional<Write> unanswered;
  // The kill may have come after the write that it cut short had gone in.
  const auto expect = [&](const Members& found) {
    if (found != acknowledged && unanswered) unanswered->To(acknowledged);
    unanswered.reset();
    EXPECT_EQ(found, acknowledged);
  };
  // Each round kills the server after some writes of its own, a few milliseconds into the next:
  // counted rather than timed, so that a slow build or a busy machine only makes a round longer.
  std::atomic<int> next = 0;
  for (const int writes : {90, 240, 150, 420}) {
    SCOPED_TRACE(writes);
    Child child(DataFolder());
    ASSERT_FALSE(child.address.empty());
    const Response read = Fetch(child.address, "GET", info + ".json?auth=" + me.token);
    ASSERT_EQ(read.status, 200) << read.body;
    expect(MembersOf(ParseJson(read.body)));

    std::atomic<bool> writing = true;
    std::thread writer([&] {
      try {
        for (; writing; ++next) {
          unanswered = next % 5 == 4 && !acknowledged.empty()
                           ? Write{acknowledged.begin()->first, {}}
                           : Write{"k" + std::to_string(next.load()), next.load()};
          const std::string target = info + "/" + unanswered->key + ".json?auth=" + me.token;
          const Response reply = unanswered->value ? Fetch(child.address, "PUT", target,
                                                           std::to_string(*unanswered->value))
                                                   : Fetch(child.address, "DELETE", target);
          ASSERT_EQ(reply.status, 200) << reply.body;
          unanswered->To(acknowledged);
          unanswered.reset();
        }
      } catch (const std::exception&) {
        // Killed without a reply.
      }
    });
    const int enough = next + writes;
    for (const auto guard = std::chrono::steady_clock::now() + std::chrono::minutes(2);
         next < enough && std::chrono::steady_clock::now() < guard;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(random() % 50));
    kill(child.pid, SIGKILL);
    writing = false;
    writer.join();
  }
  Restart();
  expect(MembersOf(Get(me.Node() + "/PlayerInfo/Kept")));
  EXPECT_GT(next, 400);
  EXPECT_EQ(Get("Fill/r7/n457"), 1);
  EXPECT_EQ(Get("Fill/r9/n4959"), 1);
}

}  // namespace
}  // namespace server
