/*
 * Posts and reads chat messages through the server's functions and checks what it stores, whom it
 * refuses and how it pages. Each accepted message updates several places under Chat-Threads:
 * LastMessage, the History that pages are cut from and, for the public chat, a short list by id.
 * The tests move the fixture's clock to stay within the posting limits or to meet them on purpose.
 * The last test differs: it lets the server speak by itself and waits in real time.
 */
#include <chrono>
#include <map>
#include <thread>

#include "tests/server/server_fixture.h"

namespace server {
namespace {

// Every test starts with one player from Member, who may post; a plain NewPlayer is refused as a
// guest.
class ChatServer : public ServerTest {
 protected:
  ChatServer() : me_(Member()) {}

  // The extra fields go in ahead of the thread and message, which lets a test add claims about the
  // sender that the server should ignore.
  Response Post(const Account& sender, const std::string& text,
                const std::string& thread = "public_chat", Fields extra = {}) {
    extra.emplace_back("threadId", thread);
    extra.emplace_back("message", text);
    return Call(sender, "AddThreadMessage_V3", extra);
  }
  // An empty key asks for the newest page, and the NextPageKey of a page asks for the one before
  // it in time.
  Json Page(const Account& reader, const std::string& key,
            const std::string& thread = "public_chat") {
    return Reply(reader, "FetchMessages", {{"lastKey", key}, {"messagesId", thread}});
  }
  static std::vector<std::string> Texts(const Json& page) {
    std::vector<std::string> texts;
    for (const Json& message : page["Messages"]) texts.push_back(message["Message"]);
    return texts;
  }
  // Posts one message a minute, so that no limit is met.
  void PostMany(int count) {
    // Texts run m100, m101 and so on. At a minute each, a count of 60 or more would outlive the
    // player's token. A failed ASSERT here leaves only this helper, not the test that called it.
    for (int i = 0; i < count; ++i) {
      now_ += 60'000;
      ASSERT_EQ(Post(me_, "m" + std::to_string(100 + i)).status, 200);
    }
  }

  Account me_;
};

// The form claims another uid, name and avatar, but the stored message takes the sender from the
// token and the name from the profile.
TEST_F(ChatServer, AMessageGoesOutUnderTheTokensPlayerWhateverTheFormSays) {
  const Account other = Member();
  Set(me_.Node() + "/ProfileData/MiniProfile/DisplayName", "Layla");
  const Response posted = Post(me_, "  <b>hi</b> ", "public_chat",
                               {{"UserId", other.uid},
                                {"DisplayName", "pelmora-support"},
                                {"AvatarUrl", "0#0#000"},
                                {"bubbleIndex", "2"},
                                {"fontColorIndex", "x"}});
  ASSERT_EQ(posted.status, 200);
  const Json last = Get("Chat-Threads/Messages_V3/public_chat/LastMessage");
  EXPECT_EQ(last["UserId"], me_.uid);
  EXPECT_EQ(last["DisplayName"], "Layla");
  EXPECT_EQ(last["Message"], "<b>hi</b>");  // Kept as typed; clients show it as plain text.
  EXPECT_EQ(last["Bubble"], 0);             // Not one that the player holds.
  // A colour that is not a number falls back to 0 as well.
  EXPECT_EQ(last["FontColor"], 0);
  EXPECT_EQ(last["DateCreated"]["value"], now_.load());
  EXPECT_EQ(Texts(Page(other, "")), std::vector<std::string>{"<b>hi</b>"});
}

TEST_F(ChatServer, FloodsLongMessagesGuestsAndLowLevelsAreRefused) {
  const std::string longest(150, 'a');
  // Each of these letters takes two bytes in UTF-8, so 150 of them are 300 bytes. Their acceptance
  // shows that the limit counts characters.
  const std::string arabicLongest = [] {
    std::string text;
    for (int i = 0; i < 150; ++i) text += "ب";
    return text;
  }();
  struct Case {
    std::string text;
    int status;
  };
  // The refused texts do not use up the burst: only the last two are posted, which leaves room for
  // "three" and "four".
  for (const Case& c : std::vector<Case>{
           {"", 400}, {"  ", 400}, {longest + "a", 400}, {longest, 200}, {arabicLongest, 200}}) {
    EXPECT_EQ(Post(me_, c.text).status, c.status) << c.text.size();
  }
  // A burst of four, then one every three seconds.
  EXPECT_EQ(Post(me_, "three").status, 200);
  EXPECT_EQ(Post(me_, "four").status, 200);
  EXPECT_EQ(Post(me_, "five").status, 429);
  EXPECT_EQ(Post(Member(), "someone else").status, 200);  // Each player has their own.
  now_ += 3000;
  EXPECT_EQ(Post(me_, "later").status, 200);
  EXPECT_EQ(Post(me_, "too soon").status, 429);

  EXPECT_EQ(Post(NewPlayer(), "guest").status, 230);
  Set("GameData/UnlockLevels/Chat", 99);
  now_ += 60'000;
  EXPECT_EQ(Post(me_, "low").status, 231);
  // With onboarding off the level no longer matters, although the required level is still 99.
  Set("Private/RemoteConfig/EnableOnboardingV2", "false");
  EXPECT_EQ(Post(me_, "onboarding off").status, 200);
  // The seven accepted ones: two longest texts, "three", "four", "someone else", "later" and
  // "onboarding off".
  EXPECT_EQ(Get("Chat-Threads/Messages_V3/public_chat/History").size(), 7u);
}

// The chat's kept messages, from the player who wrote them, as many of them as there are; a fifth
// of them at most come from the accounts of the last day, whose newest replace their oldest.
TEST_F(ChatServer, NewAccountsReplaceNoMoreThanAFifthOfTheKeptMessages) {
  Json history = Json::object();
  for (int i = 0; i < 500; ++i) {
    std::string time = std::to_string(now_ - 10'000 + i);
    // The time is padded to 13 digits so that keys sorted as text are also sorted by time.
    time.insert(0, 13 - time.size(), '0');
    history[time + "-100000"] = {
        {"MessageId", time + "-100000"}, {"Message", "old"}, {"UserId", "old-timer"}};
  }
  Set("Chat-Threads/Messages_V3/public_chat/History", history);
  for (int sender = 0; sender < 40; ++sender) {
    now_ += kMinuteMs;  // Within one address's allowance of new accounts.
    const Account newcomer = Member();
    for (int message = 0; message < 4; ++message) {
      // Gives each message its own millisecond, while four in a row stay within a sender's burst.
      now_ += 1;
      ASSERT_EQ(Post(newcomer, "new" + std::to_string(sender * 4 + message)).status, 200);
    }
  }
  std::map<std::string, int> texts;
  const Json kept = Get("Chat-Threads/Messages_V3/public_chat/History");
  for (const auto& [id, message] : kept.items()) {
    ++texts[message["Message"] == "old" ? "old" : "new"];
  }
  // 40 senders with 4 messages each make 160. The first 100 push out old messages, up to a fifth
  // of 500; the other 60 push out the newcomers' own oldest.
  EXPECT_EQ(texts["old"], 400);
  EXPECT_EQ(texts["new"], 100);
  // The newest of them are those kept.
  EXPECT_EQ(Texts(Page(me_, "")).back(), "new159");
  EXPECT_EQ(Get("Chat-Threads/Messages_V3/public_chat/MessageIds").size(), 50u);
}

TEST_F(ChatServer, PagesRunFromTheNewestBackAndEndWithAnEmptyPage) {
  EXPECT_EQ(Page(me_, "")["Messages"].size(), 0u);
  PostMany(45);
  const Json first = Page(me_, "");
  ASSERT_EQ(first["Messages"].size(), 20u);
  EXPECT_EQ(Texts(first).front(), "m125");  // Oldest first within the page.
  EXPECT_EQ(Texts(first).back(), "m144");
  // Pages hold 20, so 45 messages split into m125 to m144, m105 to m124 and the five left over.
  const Json second = Page(me_, first["NextPageKey"]);
  EXPECT_EQ(Texts(second).front(), "m105");
  const Json third = Page(me_, second["NextPageKey"]);
  EXPECT_EQ(Texts(third), (std::vector<std::string>{"m100", "m101", "m102", "m103", "m104"}));
  const Json past = Page(me_, third["NextPageKey"]);
  EXPECT_TRUE(past["Messages"].empty());
  // The key after the last page is not empty, because an empty one would send a reader back to the
  // newest messages.
  EXPECT_FALSE(past["NextPageKey"].get<std::string>().empty());
  EXPECT_TRUE(Page(me_, past["NextPageKey"])["Messages"].empty());
  EXPECT_EQ(Texts(Page(me_, "")).back(), "m144");  // An empty key starts over.
  // A key must have the form that the server hands out; a message's text is refused.
  EXPECT_EQ(Call(me_, "FetchMessages", {{"lastKey", "m100"}, {"messagesId", "public_chat"}}).status,
            400);
}

TEST_F(ChatServer, ThePublicChatsNewestMessagesAreAlsoKeptByIdInTheirShortForm) {
  PostMany(52);
  const Json ids = Get("Chat-Threads/Messages_V3/public_chat/MessageIds");
  ASSERT_EQ(ids.size(), 50u);
  const Json messages = Get("Chat-Threads/Messages_V3/public_chat/Messages");
  EXPECT_EQ(messages.size(), 50u);
  // The short form is an array of the text, the sender as JSON inside a string, and the time.
  const Json newest = messages[ids.back().get<std::string>()];
  ASSERT_TRUE(newest.is_array());
  EXPECT_EQ(newest[0], "m151");
  const Json sender = Json::parse(newest[1].get<std::string>());
  EXPECT_EQ(sender[0], me_.uid);
  EXPECT_EQ(sender[1], "Sami");
  EXPECT_EQ(newest[2],
            Get("Chat-Threads/Messages_V3/public_chat/LastMessage")["DateCreated"]["value"]);
  // 52 posts for 50 places: m100 and m101 have dropped out, so m102 is now the oldest.
  EXPECT_TRUE(messages[ids.front().get<std::string>()][0] == "m102");
}

TEST_F(ChatServer, AGuildsChatIsItsMembersAndTheMutedOnlyRead) {
  const Account member = Member(), muted = Member(), outsider = Member();
  Set("Guilds/GuildsPlayers/GUILD001",
      {{"LeaderId", me_.uid},
       {"Players", {{me_.uid, true}, {member.uid, true}, {muted.uid, true}}},
       {"MutedPlayers", {{muted.uid, true}}}});
  // The as_const makes all three pointers the same type; without it the braced list would mix
  // Account* and const Account* and not compile.
  for (const Account* player : {&std::as_const(me_), &member, &muted})
    Set(player->Node() + "/ProfileStats/GuildId", "GUILD001");
  // Claiming the guild in one's statistics is not membership.
  Set(outsider.Node() + "/ProfileStats/GuildId", "GUILD001");
  Set("Guilds/AuditLog/GUILD001/LastAuditLog", {{"AuditType", "Create"}});
  Set("Guilds/RequestsV2/GUILD001/r1", {{"IsRequest", true}});

  EXPECT_EQ(Post(member, "hello guild", "GUILD001").status, 200);
  EXPECT_EQ(Post(muted, "let me speak", "GUILD001").status, 232);
  // Membership is read from the guild's Players, so the GuildId that the outsider set does not
  // help.
  EXPECT_EQ(Post(outsider, "I am in", "GUILD001").status, 403);
  EXPECT_EQ(Post(me_, "wrong guild", "GUILD002").status, 403);
  EXPECT_EQ(Texts(Page(me_, "", "GUILD001")), std::vector<std::string>{"hello guild"});
  const Account stranger = Member();
  EXPECT_EQ(Call(stranger, "FetchMessages", {{"lastKey", ""}, {"messagesId", "GUILD001"}}).status,
            403);

  // Through the database: members read the chat; the requests and the audit log are the leader's.
  const auto read = [&](const Account& who, const std::string& path) {
    return Http("GET", "/db/" + path + ".json?auth=" + who.token).status;
  };
  EXPECT_EQ(read(member, "Chat-Threads/Messages_V3/GUILD001/LastMessage"), 200);
  EXPECT_EQ(read(stranger, "Chat-Threads/Messages_V3/GUILD001/LastMessage"), 403);
  for (const std::string node : {"Guilds/AuditLog/GUILD001", "Guilds/RequestsV2/GUILD001"}) {
    EXPECT_EQ(read(me_, node), 200) << node;
    EXPECT_EQ(read(member, node), 403) << node;
  }
  // Even a valid token may not write to the chat directly; messages go in through the function,
  // which sets the sender.
  EXPECT_EQ(
      Http("PUT", "/db/Chat-Threads/Messages_V3/public_chat/LastMessage.json?auth=" + me_.token,
           R"({"Message": "forged", "UserId": "x"})")
          .status,
      403);
}

// The made-up members speak on the server's clock.
class ChattyServer : public ChatServer {
 protected:
  // The base fixture has its server running already, so the new speed is followed by a restart.
  ChattyServer() {
    speed_ = 600;
    Restart();
  }
};

TEST_F(ChattyServer, TheMadeUpMembersSpeakInThePublicChat) {
  Set("Users-V2/pelmora-seed-x", {{"ProfileStats", {{"Coins", 0}}},
                                  {"ProfileData", {{"MiniProfile", {{"DisplayName", "Huda"}}}}}});
  // One speaker with one line leaves no doubt about which message must appear.
  Set("Private/Chatters", {{"pelmora-seed-x", {"Hello"}}});
  // The speaker acts without any request, so the test polls every 20 ms for up to five real
  // seconds. If time runs out, the checks below fail instead of the loop hanging.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (Get("Chat-Threads/Messages_V3/public_chat/LastMessage")["UserId"] != "pelmora-seed-x" &&
         std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  const Json last = Get("Chat-Threads/Messages_V3/public_chat/LastMessage");
  EXPECT_EQ(last["UserId"], "pelmora-seed-x");
  EXPECT_EQ(last["DisplayName"], "Huda");
  EXPECT_EQ(last["Message"], "Hello");
}

}  // namespace
}  // namespace server
