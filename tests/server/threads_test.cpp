#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "tests/server/server_fixture.h"
#include "tests/server/time_limit.h"

namespace server {
namespace {

constexpr const char* kThreads = "Chat-Threads/Threads_V2/Threads/";
constexpr const char* kMessages = "Chat-Threads/Messages_V2/";

class ThreadsServer : public ServerTest {
 protected:
  ThreadsServer() : me_(Member()) {
    Set(me_.Node() + "/ProfileData/MiniProfile",
        {{"DisplayName", "Layla"}, {"AvatarUrl", "1#5#0"}});
  }

  Response Create(const Account& creator, const std::string& title) {
    return Call(creator, "CreateChatThread_V2", {{"title", title}});
  }
  // A new thread's id; a minute passes, so that no limit is met.
  std::string Open(const Account& creator, const std::string& title) {
    now_ += 60'000;
    const Response created = Create(creator, title);
    EXPECT_EQ(created.status, 200) << created.body;
    return Json::parse(created.body)["ThreadId"];
  }
  Response Post(const Account& sender, const std::string& thread, const std::string& text,
                Fields extra = {}) {
    extra.emplace_back("threadId", thread);
    extra.emplace_back("message", text);
    return Call(sender, "AddThreadMessage_V2", extra);
  }

  Account me_;
};

TEST_F(ThreadsServer, APostGoesOutUnderTheTokensPlayerAndUpdatesTheThreadsRow) {
  const std::string id = Open(me_, "  Best opening moves?  ");
  const Json created = Get(kThreads + id);
  ASSERT_TRUE(created.is_array());
  ASSERT_EQ(created.size(), 11u);
  EXPECT_EQ(created[1], "Best opening moves?");
  EXPECT_EQ(created[2], now_.load());
  EXPECT_EQ(created[3], false);  // Not pinned.
  EXPECT_EQ(created[4], true);   // Takes posts.
  EXPECT_EQ(created[6], me_.uid);
  EXPECT_EQ(created[7], 0);
  EXPECT_EQ(created[10], "1#5#0");
  EXPECT_NE(Open(me_, "Second one"), id);

  const Account other = Member();
  const Response posted = Post(other, id, " <b>mine</b> ",
                               {{"UserId", me_.uid},
                                {"DisplayName", "pelmora-support"},
                                {"bubbleIndex", "3"},
                                {"fontColorIndex", "-1"}});
  ASSERT_EQ(posted.status, 201) << posted.body;
  const Json reply = Json::parse(posted.body);
  EXPECT_EQ(reply["Status"], 0);
  EXPECT_EQ(reply["Message"]["SenderInfo"]["UserId"], other.uid);
  EXPECT_EQ(reply["Message"]["Message"], "<b>mine</b>");

  const Json ids = Get(kMessages + id + "/MessageIds");
  ASSERT_EQ(ids.size(), 1u);
  EXPECT_EQ(ids[0], reply["Message"]["MessageId"]);
  const Json stored = Get(kMessages + id + "/Messages/" + ids[0].get<std::string>());
  EXPECT_EQ(stored,
            // Bubble 3 is not one that the sender holds.
            Json::array({"<b>mine</b>", {other.uid, "Sami", "1#0#000", 0, 0}, now_.load()}));

  ASSERT_EQ(Post(me_, id, "second").status, 201);
  const Json row = Get(kThreads + id);
  EXPECT_EQ(row[7], 2);
  EXPECT_EQ(row[8], "second");
  EXPECT_EQ(row[9], me_.uid);
  EXPECT_EQ(row[10], "1#5#0");
  EXPECT_EQ(Get(kMessages + id + "/MessageIds").size(), 2u);

  // Clients read both nodes and write neither.
  const auto http = [&](const char* method, const std::string& path, const std::string& body) {
    return Http(method, "/db/" + path + ".json?auth=" + other.token, body).status;
  };
  EXPECT_EQ(http("GET", kThreads, ""), 200);
  EXPECT_EQ(http("GET", kMessages + id + "/MessageIds", ""), 200);
  EXPECT_EQ(http("PUT", kThreads + id + "/8", R"("forged")"), 403);
  EXPECT_EQ(http("PUT", kMessages + id + "/Messages/x", R"(["forged", ["x"], 0])"), 403);
}

TEST_F(ThreadsServer, TitlesMessagesGuestsFloodsAndClosedThreadsAreRefused) {
  struct Case {
    std::string title;
    int status;
  };
  for (const Case& c : std::vector<Case>{{"", 400},
                                         {"abc", 400},
                                         {"  abc  ", 400},
                                         {"  four  ", 200},
                                         {std::string(41, 'a'), 400},
                                         {"عن اللعب", 200},
                                         {std::string(40, 'a'), 200}}) {
    now_ += 60'000;
    EXPECT_EQ(Create(me_, c.title).status, c.status) << c.title;
  }
  now_ += 60'000;
  EXPECT_EQ(Create(me_, "fourth thread").status, 233);  // Three open threads a player.
  EXPECT_EQ(Create(NewPlayer(), "a guest's").status, 230);

  const std::string id = Open(Member(), "Open thread");
  EXPECT_EQ(Post(me_, id, "").status, 400);
  EXPECT_EQ(Post(me_, id, std::string(151, 'a')).status, 400);
  EXPECT_EQ(Post(NewPlayer(), id, "guest").status, 230);
  EXPECT_EQ(Post(me_, "no-such-thread", "hello").status, 218);
  EXPECT_EQ(Post(me_, "a/b", "hello").status, 400);
  // A burst of four, then one every three seconds: the same budget as the other chats.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Post(me_, id, std::string(150, 'a')).status, 201) << i;
  EXPECT_EQ(Post(me_, id, "five").status, 429);
  now_ += 3000;
  EXPECT_EQ(Post(me_, id, "later").status, 201);

  Set(std::string(kThreads) + id + "/4", "False");
  now_ += 60'000;
  EXPECT_EQ(Post(me_, id, "closed").status, 218);
  Set("GameData/PrevUsers", Json::array({me_.uid}));
  EXPECT_EQ(Post(me_, id, "announcement").status, 201);
  EXPECT_EQ(Get(kMessages + id + "/MessageIds").size(), 6u);
}

TEST_F(ThreadsServer, TheListAndEachThreadStayBounded) {
  Json many = Json::object();
  for (int i = 0; i < 100; ++i) {
    const std::string key = "t" + std::to_string(100 + i);
    many[key] = {i + 1, key, 1000 + i, i == 0, true, false, "x", 0, "", "x", ""};
  }
  Set("Chat-Threads/Threads_V2/Threads", many);
  Set(std::string(kMessages) + "t101/MessageIds", Json::array({"m"}));
  const std::string id = Open(me_, "The newest");
  const Json threads = Get("Chat-Threads/Threads_V2/Threads");
  EXPECT_EQ(threads.size(), 100u);
  EXPECT_TRUE(threads.contains("t100"));  // Pinned, though the oldest.
  EXPECT_FALSE(threads.contains("t101"));
  EXPECT_TRUE(Get(kMessages + std::string("t101")).is_null());
  EXPECT_EQ(threads[id][0], 101);  // Numbered after every thread there is.

  Json ids = Json::array();
  for (int i = 0; i < 500; ++i) ids.push_back("m" + std::to_string(i));
  Set(kMessages + id + "/MessageIds", ids);
  Set(kMessages + id + "/Messages/m0", Json::array({"old", Json::array(), 0}));
  ASSERT_EQ(Post(me_, id, "newest").status, 201);
  const Json kept = Get(kMessages + id + "/MessageIds");
  EXPECT_EQ(kept.size(), 500u);
  EXPECT_EQ(kept[0], "m1");
  EXPECT_TRUE(Get(kMessages + id + "/Messages/m0").is_null());
}

// One player posts into a thread as fast as the server answers, held to the posting rate; then,
// with the clock let run, every post is taken until the thread keeps its 500 ids, as a crowd
// of posters would fill it. Meanwhile another player reads the thread list.
TEST_F(ThreadsServer, AFloodOfPostsKeepsAnotherPlayerAnsweredWithinTheBar) {
  using Clock = std::chrono::steady_clock;
  using std::chrono::milliseconds;
  const std::string thread = Open(me_, "Flooded");
  const Account reader = Member();
  const std::string read = "/db/Chat-Threads/Threads_V2/Threads.json?auth=" + reader.token;
  // The reader's waits, one every 10 ms while `busy` holds, from the quickest; `reads` counts them
  // as they come.
  std::atomic<int> reads = 0;
  const auto waits = [&](const std::atomic<bool>& busy) {
    std::vector<Clock::duration> times;
    reads = 0;
    while (busy && times.size() < 400) {
      const auto start = Clock::now();
      EXPECT_EQ(Http("GET", read).status, 200);
      times.push_back(Clock::now() - start);
      ++reads;
      std::this_thread::sleep_for(milliseconds(10));
    }
    std::ranges::sort(times);
    return times;
  };
  const auto share = [](const std::vector<Clock::duration>& times, int hundredths) {
    return std::chrono::duration_cast<milliseconds>(times[times.size() * hundredths / 100]);
  };
  const auto p99 = [&](const std::vector<Clock::duration>& times) { return share(times, 99); };
  // Each flood is counted, not timed, so that a busy machine only makes it longer: it sends 650
  // posts, and goes on until the reader has had its reads beside them. `taken` counts the posts
  // that the thread took. A running clock lets one post pass the rate each time, well within a
  // token's life. The minute is a guard against a server that stops answering.
  constexpr int kFloodPosts = 650;
  constexpr int kFewestReads = 60;
  constexpr std::int64_t kPostingGapMs = 3'000;
  const auto flood = [&](bool clockRuns, int& sent, int& taken) {
    std::atomic<bool> busy = true;
    std::thread posting([&] {
      for (const auto guard = Clock::now() + std::chrono::minutes(1);
           Clock::now() < guard && (sent < kFloodPosts || reads < kFewestReads); ++sent) {
        if (clockRuns) now_ += kPostingGapMs;
        taken += Post(me_, thread, "flood " + std::to_string(sent)).status == 201;
        // Posts that are taken are written at once, faster than the reads beside them come: a
        // short pause leaves enough reads within the flood.
        if (clockRuns) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      busy = false;
    });
    const auto times = waits(busy);
    posting.join();
    return times;
  };
  // Ordinary work of the same run: the same reads while a core of the machine is kept busy.
  std::atomic<bool> spinning = true;
  std::thread spinner([&] {
    for (const auto end = Clock::now() + std::chrono::seconds(1); Clock::now() < end;) {
    }
    spinning = false;
  });
  const auto ordinary = waits(spinning);
  spinner.join();

  int heldSent = 0, heldTaken = 0, freeSent = 0, freeTaken = 0;
  const auto held = flood(false, heldSent, heldTaken);
  const auto taken = flood(true, freeSent, freeTaken);
  std::printf(
      "another player's p99 read: %lld ms ordinary, %lld ms while %d posts were held to %d, "
      "%lld ms while %d of %d were taken\n",
      static_cast<long long>(p99(ordinary).count()), static_cast<long long>(p99(held).count()),
      heldSent, heldTaken, static_cast<long long>(p99(taken).count()), freeTaken, freeSent);
  EXPECT_GT(held.size(), 50u);
  EXPECT_GT(taken.size(), 50u);
  EXPECT_LT(heldTaken, 10) << "the posting rate holds";
  EXPECT_GT(freeTaken, 500) << "enough posts to fill the thread's kept ids";
  EXPECT_LT(p99(held), WaitBar(p99(ordinary)));
  // So many posts taken stand for a crowd of posters, whose writes reach the disk: on a machine
  // that many tests share, the slowest waits follow its disk, so the middle wait tells.
  EXPECT_LT(share(taken, 50), WaitBar(share(ordinary, 50)));
  EXPECT_LE(Get(kMessages + thread + "/MessageIds").size(), 500u);
}

}  // namespace
}  // namespace server
