#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <random>

#include "server/base/secrets.h"
#include "server/base/sql.h"
#include "server/database/database.h"
#include "server/database/stored_json.h"
#include "server/database/tree.h"
#include "tests/server/time_limit.h"
#include "tools/players/players.h"

namespace server {
namespace {

struct Folder {
  Folder() { std::filesystem::create_directories(path); }
  ~Folder() { std::filesystem::remove_all(path); }
  std::filesystem::path path = std::filesystem::temp_directory_path() / ("pelmora-" + RandomHex(6));
};

Path RandomPath(std::mt19937& random) {
  static const char* const kKeys[] = {"a", "b", "c", "0", "1", "2", "12"};
  Path path;
  for (size_t depth = 1 + random() % 4; depth > 0; --depth) path = path / kKeys[random() % 7];
  return path;
}

Json RandomValue(std::mt19937& random) {
  static const char* const kValues[] = {"null",
                                        "{}",
                                        "1",
                                        "\"x\"",
                                        R"({"k": 1, ".priority": 2})",
                                        "[1, null, 2]",
                                        R"({"0": true})",
                                        R"({".priority": 5, "a": {"b": 1}})",
                                        "[]"};
  return Json::parse(kValues[random() % 9]);
}

// Removed members come back to their places, emptied parents with their priorities, lists that
// became objects as lists; and what was committed is what a restart finds.
TEST(Journal, AFailedTransactionIsTakenBackExactly) {
  const Folder folder;
  std::mt19937 random(3);
  std::string committed;
  {
    Sql sql(folder.path / "server.sqlite");
    Database database(sql);
    for (int round = 0; round < 2000; ++round) {
      const std::string before = database.At({}).dump();
      const bool fails = random() % 2;
      try {
        database.Transact([&] {
          for (int write = 1 + random() % 4; write > 0; --write) {
            database.Set(random() % 50 ? RandomPath(random) : Path(), RandomValue(random));
          }
          if (fails) throw std::runtime_error("refused");
        });
      } catch (const std::runtime_error&) {
      }
      if (fails) ASSERT_EQ(database.At({}).dump(), before) << "round " << round;
    }
    committed = database.At({}).dump();
  }
  Sql sql(folder.path / "server.sqlite");
  EXPECT_EQ(Database(sql).At({}).dump(), committed);
}

// Reading the whole database again after a failure stalled every client for as long as a start.
TEST(Journal, AFailedTransactionCostsWhatItWrote) {
  const Folder folder;
  Sql sql(folder.path / "server.sqlite");
  Database database(sql);
  database.Transact([&] {
    for (int player = 0; player < 100'000; ++player) {
      database.Set(Path("Users") / ("u" + std::to_string(player)), {{"Coins", player}});
    }
  });
  // Against the same write committed, for a bar that a busy machine raises only as far.
  auto start = std::chrono::steady_clock::now();
  database.Transact([&] { database.Set("Users/u8/Coins", 1); });
  const auto committed = std::chrono::steady_clock::now() - start;
  start = std::chrono::steady_clock::now();
  EXPECT_THROW(database.Transact([&] {
    database.Set("Users/u7/Coins", 1);
    throw std::runtime_error("refused");
  }),
               std::runtime_error);
  const auto failed = std::chrono::steady_clock::now() - start;
  using std::chrono::duration_cast, std::chrono::milliseconds;
  EXPECT_LT(duration_cast<milliseconds>(failed), WaitBar(duration_cast<milliseconds>(committed)));
  EXPECT_EQ(database.At("Users/u7/Coins"), 7);
}

// Members taken out of a parent together leave what taking them out one by one leaves, in the
// tree, in what a start reads, and when the transaction fails; parents left empty go too.
TEST(Journal, MembersRemovedTogetherAreRemovedAsOneByOne) {
  const Folder folder;
  std::mt19937 random(9);
  Sql sql(folder.path / "server.sqlite");
  Database together(sql);
  Json apart;
  for (int round = 0; round < 300; ++round) {
    const Path parent = Path("p") / std::to_string(random() % 3);
    if (together.At(parent).is_null()) {
      Json members = {{".priority", 4}};
      for (int key = 0; key < 40; ++key) members["m" + std::to_string(key)] = key;
      together.Set(parent, members);
    }
    std::vector<std::string> keys;
    for (int key = random() % 45; key > 0; --key)
      keys.push_back("m" + std::to_string(random() % 42));
    apart = Json::parse(together.At({}).dump());
    for (const std::string& key : keys) tree::Put(apart, parent / key, nullptr);
    const std::string before = together.At({}).dump();
    EXPECT_THROW(together.Transact([&] {
      together.RemoveMembers(parent, keys);
      throw std::runtime_error("refused");
    }),
                 std::runtime_error);
    ASSERT_EQ(together.At({}).dump(), before) << "round " << round;
    together.RemoveMembers(parent, keys);
    ASSERT_EQ(together.At({}).dump(), apart.dump()) << "round " << round;
  }
  EXPECT_EQ(Database(sql).At({}).dump(), together.At({}).dump());
}

// Many members written together, into an object, into nothing or out of an object, leave what
// writing them one by one leaves, in the tree, when the transaction fails, and in what a start
// reads after the journal has been folded many times; each such write takes one journal row.
TEST(Journal, ManyMembersWrittenTogetherAreWrittenAsOneByOne) {
  const Folder folder;
  std::mt19937 random(11);
  Sql sql(folder.path / "server.sqlite");
  Database together(sql);
  const auto rows = [&] { return std::stoi(sql.One("SELECT count(*) FROM journal")); };
  for (int round = 0; round < 600; ++round) {
    const Path parent = Path("p") / std::to_string(random() % 3);
    std::vector<std::string> keys;
    for (int key = 0; key < 150; ++key) keys.push_back("m" + std::to_string(key));
    std::ranges::shuffle(keys, random);
    keys.resize(64 + random() % 80);
    // A key named twice has each write made apart.
    const bool twice = random() % 5 == 0;
    if (twice) keys.push_back(keys[random() % keys.size()]);
    std::vector<std::pair<Path, Json>> members;
    for (const std::string& key : keys) {
      members.emplace_back(parent / key, random() % 4 ? Json(round) : Json{{"at", random() % 9}});
    }
    const bool removes = random() % 3 == 0;
    Json apart = Json::parse(together.At({}).dump());
    for (const auto& [path, value] : members) {
      tree::Put(apart, path, removes ? Json() : tree::Normalised(value));
    }
    const std::string before = together.At({}).dump();
    const auto write = [&] {
      removes ? together.RemoveMembers(parent, keys) : together.SetMembers(parent, members);
    };
    EXPECT_THROW(together.Transact([&] {
      write();
      throw std::runtime_error("refused");
    }),
                 std::runtime_error);
    ASSERT_EQ(together.At({}).dump(), before) << "round " << round;
    const int rowsBefore = rows();
    write();
    ASSERT_EQ(together.At({}).dump(), apart.dump()) << "round " << round;
    // The journal may have been folded meanwhile, but by no more than it grew.
    if (!twice) EXPECT_LE(rows(), rowsBefore + 1) << "round " << round;
    together.Set(Path("q") / std::to_string(round % 7), round);
  }
  EXPECT_EQ(Database(sql).At({}).dump(), together.At({}).dump());
}

// The quick reader of stored rows must give what the general one gives, or hand the text to it.
TEST(Journal, StoredTextReadsAsAnyJsonReads) {
  for (const std::string& text : std::vector<std::string>{
           R"({"a":1,"b":-2,"c":2.5,"d":1e300,"e":18446744073709551616})",
           R"({"a":"x\"\\\/\b\f\n\r\t","b":"\u00e9\ud83d\ude00","c":"é"})",
           R"({"\n":"a\tb","\"":"","":"\\"})", R"({"a":1,"a":2,"b":[true,false,null,[],{}]})",
           R"([0,-0,0.5,-9223372036854775808,9223372036854775808])", R"( {"a" : [1 , 2]} )",
           std::string(300, '[') + std::string(300, ']'),
           R"({"a":0,"b":1,"c":2,"d":3,"e":4,"f":5,"g":6,"h":7,"i":8,"j":9,)"
           R"("c":[{"x":[1,{"y":[]}]},{"z":{"k":[[2],[3,4]]}}],"k":10})"}) {
    const Json general = Json::parse(text);
    const Json quick = ParseStored(text);
    EXPECT_EQ(quick.dump(), general.dump()) << text;
    EXPECT_EQ(quick.type(), general.type()) << text;
    if (quick.is_object()) EXPECT_EQ(quick.begin()->type(), general.begin()->type()) << text;
  }
  for (const char* broken : {"", "{", R"({"a":01})", R"({"a":1,})", "[1]x", R"("\x")",
                             R"({"a":[{"b":[1,2]},{"c":)", R"([{"a":[1,{"b":2}]},[3,)"}) {
    EXPECT_THROW(ParseStored(broken), std::exception) << broken;
  }
}

// A tree large enough to be kept in many rows comes back the same, order and priorities too.
TEST(Journal, AStartReadsTheSnapshotAndTheWritesSince) {
  const Folder folder;
  const Json player = Json::parse(R"({"Name": "Sami", ".priority": 3, "Stats": {"Coins": 5000,
      "Gems": 50, "Items": [{"Id": "Marble_Solid_0"}, {"Id": "Frame_Plain_0"}]}})");
  std::string written;
  {
    Sql sql(folder.path / "server.sqlite");
    Database database(sql);
    database.Set("Config/Name", "x");
    database.Transact([&] {
      for (int uid = 100'000; uid-- > 0;) {
        database.Set(Path("Users") / std::to_string(uid), player);
        database.Set(Path("Private/Players") / std::to_string(uid) / "Id", uid);
      }
    });
    ASSERT_GT(sql.Run("SELECT id FROM snapshot").size(), 1000u);
    database.Set("Users/7", nullptr);
    database.Set("Users/7/Name", "again");
    database.Set("Config/Name", "y");
    written = database.At({}).dump();
  }
  Sql sql(folder.path / "server.sqlite");
  // Loose enough for a busy machine: the bench holds the start to its 2 s.
  const auto start = std::chrono::steady_clock::now();
  const Database database(sql);
  EXPECT_LT(std::chrono::steady_clock::now() - start, TimeLimit(8));
  EXPECT_EQ(database.At({}).dump(), written);
}

// Taking a snapshot wrote the whole tree again inside one request's transaction: with 100,000
// players, one write in a thousand kept everyone waiting for 4.4 s.
TEST(Journal, ASnapshotWritesAgainOnlyWhatChanged) {
  const Folder folder;
  tools::FillWithPlayers(folder.path, 100'000);
  std::string written;
  {
    Sql sql(folder.path / "server.sqlite");
    Database database(sql);
    // The first write after the filling clears SQLite's log of it.
    database.Set("Config/Name", "x");
    std::mt19937 random(5);
    std::chrono::steady_clock::duration slowest{};
    for (int write = 0; write < 2500; ++write) {
      const Path player = Path("Users-V2") / tools::UidOf(random() % 100'000);
      const auto start = std::chrono::steady_clock::now();
      database.Set(player + Path("ProfileStats/Coins"), write);
      slowest = std::max(slowest, std::chrono::steady_clock::now() - start);
    }
    EXPECT_LT(sql.Run("SELECT id FROM journal").size(), 1000u);
    EXPECT_LT(slowest, std::chrono::milliseconds(1500));
    written = database.At({}).dump();
  }
  Sql sql(folder.path / "server.sqlite");
  EXPECT_EQ(Database(sql).At({}).dump(), written);
}

// Rows are written again by path, so a member that was removed and came back must move to the
// end of its parent, and one that grew or shrank past a row's size must keep its place. A large
// member that comes and goes is left to the journal while it comes back later, also below a
// player whom the journal added.
TEST(Journal, ASnapshotKeepsTheOrderOfWhatWasRemovedAndCameBack) {
  const Folder folder;
  tools::FillWithPlayers(folder.path, 300);
  std::mt19937 random(7);
  Json bag = Json::object();
  for (int key = 0; key < 7'000; ++key) bag["k" + std::to_string(key)] = key;
  const auto somePlayer = [&] { return tools::UidOf(random() % 320); };
  const auto someWrite = [&](Database& database) {
    switch (random() % 10) {
      case 0:
        return database.Set(Path("Users-V2") / somePlayer(), nullptr);
      case 1:
        return database.Set(Path("Users-V2") / somePlayer(), tools::ProfileOf(1));
      case 2:
        return database.Set(Path("Users-V2") / somePlayer() / "ProfileVersion", nullptr);
      case 3:
        return database.Set(Path("Private/Players") / somePlayer() / "Inventory", nullptr);
      case 4:
        return database.Set(Path("Private/Players") / somePlayer(), tools::InventoryOf(2));
      case 5:
        return database.Set(Path("UniqueIds") / somePlayer(), Json{{".priority", 1}, {"a", 1}});
      case 6:
        return database.Set(Path("Big") / somePlayer(),
                            random() % 3 ? Json(std::string(40'000, 'x')) : Json(nullptr));
      case 7:
      case 8:
        return database.Set(Path("Users-V2") / somePlayer() + Path("PlayerInfo/Bag"),
                            random() % 2 ? bag : Json(nullptr));
      default:
        return database.Set(random() % 2 ? Path("Private") : Path("Users-V2"),
                            random() % 4 ? Json::parse(database.At("Private").dump()) : Json());
    }
  };
  std::string written;
  for (int start = 0; start < 6; ++start) {
    Sql sql(folder.path / "server.sqlite");
    Database database(sql);
    ASSERT_EQ(database.At({}).dump(), written.empty() ? database.At({}).dump() : written);
    for (int write = 0; write < 700; ++write) someWrite(database);
    written = database.At({}).dump();
  }
  Sql sql(folder.path / "server.sqlite");
  EXPECT_EQ(Database(sql).At({}).dump(), written);
}

// Every new player writes into nodes that all players share, such as the directory of their ids.
// Past half the journal's bound a write folds a step of it, within the turn of the request that
// wrote, and the step wrote such a node out whole: a player whose writes folded cost the server's
// thread twenty times what one whose writes did not, while a crowd of new players came.
TEST(Journal, AFoldWhileNewPlayersComeWritesLittleOfWhatTheyShare) {
  const Folder folder;
  std::string written;
  {
    Sql sql(folder.path / "server.sqlite");
    Database database(sql);
    const auto arrive = [&](int player) {
      const std::string uid = tools::UidOf(player);
      const Json record = tools::RecordOf(player);
      database.Set(Path("Users-V2") / uid, tools::ProfileOf(player));
      database.Set(Path("Private/Players") / uid, tools::InventoryOf(player));
      database.Set(Path("UniqueIds") / record["PlayerId"].get<std::string>(), record);
    };
    const auto journal = [&] { return std::stoi(sql.One("SELECT count(*) FROM journal")); };
    for (int player = 0; player < 200; ++player) arrive(player);
    std::vector<double> folding, plain;
    for (int player = 200; player < 400; ++player) {
      const int before = journal();
      const double start = ThreadMilliseconds();
      arrive(player);
      const double took = ThreadMilliseconds() - start;
      (journal() < before ? folding : plain).push_back(took);
    }
    ASSERT_GT(folding.size(), 10u);
    const auto median = [](std::vector<double>& costs) {
      std::ranges::nth_element(costs, costs.begin() + std::ptrdiff_t(costs.size() / 2));
      return costs[costs.size() / 2];
    };
    EXPECT_LT(median(folding), 10 * median(plain));
    written = database.At({}).dump();
  }
  Sql sql(folder.path / "server.sqlite");
  EXPECT_EQ(Database(sql).At({}).dump(), written);
}

}  // namespace
}  // namespace server
