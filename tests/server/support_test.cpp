#include "tests/server/server_fixture.h"

namespace server {
namespace {

class SupportServer : public ServerTest {
 protected:
  SupportServer() : me_(NewPlayer()) {}

  Response Send(const std::string& text) {
    return Call(me_, "SendSupportMessage", {{"text", text}});
  }
  Json Conversation() { return Get(me_.Node() + "/Support"); }
  std::int64_t Unread() { return Reply(me_, "GetUnreadSupportCount")["count"]; }

  Account me_;
};

TEST_F(SupportServer, AnswersCountAsUnreadUntilThePlayerHasSeenThem) {
  EXPECT_EQ(Unread(), 0);
  ASSERT_EQ(Send("  My coins are gone  ").status, 200);
  EXPECT_EQ(Unread(), 0);  // The player's own message is never unread.
  now_ += 1000;
  server_->Admin({"support-answer", me_.uid, "We have looked: they are back."});
  now_ += 1000;
  server_->Admin({"support-answer", me_.uid, "سنتابع الأمر."});
  EXPECT_EQ(Unread(), 2);

  const Json messages = Conversation()["Messages"];
  ASSERT_EQ(messages.size(), 3u);
  std::vector<std::pair<int, std::string>> seen;
  for (const auto& [id, message] : messages.items())
    seen.emplace_back(message["From"], message["Text"]);
  const std::vector<std::pair<int, std::string>> expected = {
      {0, "My coins are gone"}, {1, "We have looked: they are back."}, {1, "سنتابع الأمر."}};
  EXPECT_EQ(seen, expected);  // In the order of sending, trimmed.

  EXPECT_EQ(Call(me_, "MarkSupportRead").status, 200);
  EXPECT_EQ(Unread(), 0);
}

TEST_F(SupportServer, BadOrTooManyMessagesAreRefusedAndChangeNothing) {
  const std::string longest(1000, 'a');
  struct Case {
    std::string text;
    int status;
  };
  for (const Case& c :
       std::vector<Case>{{"", 400}, {" \n\t", 400}, {longest + "b", 400}, {longest, 200}}) {
    EXPECT_EQ(Send(c.text).status, c.status) << c.text.size();
  }
  // Five a minute; the sixth waits for the first to be a minute old.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Send("again " + std::to_string(i)).status, 200);
  EXPECT_EQ(Send("one too many").status, 218);
  EXPECT_EQ(Conversation()["Messages"].size(), 5u);
  now_ += 60'000;
  EXPECT_EQ(Send("a minute later").status, 200);

  // A conversation holds 200 messages at most.
  Json full = Json::object();
  for (int i = 0; i < 200; ++i) full["m" + std::to_string(1000 + i)] = {{"From", 0}, {"Text", "x"}};
  Set(me_.Node() + "/Support/Messages", full);
  now_ += 60'000;
  EXPECT_EQ(Send("one more").status, 216);
}

TEST_F(SupportServer, OnlyTheServerWritesTheConversationAndTheAnswerNeedsAPlayer) {
  const Account other = NewPlayer();
  ASSERT_EQ(Send("hello").status, 200);
  // The caller is the token's player: another player's field changes nothing.
  EXPECT_EQ(Call(other, "SendSupportMessage", {{"text", "hi"}, {"uid", me_.uid}}).status, 200);
  EXPECT_EQ(Conversation()["Messages"].size(), 1u);
  EXPECT_EQ(Get(other.Node() + "/Support/Messages").size(), 1u);

  EXPECT_THROW(server_->Admin({"support-answer", "nobody", "hi"}), std::exception);
  EXPECT_THROW(server_->Admin({"support-answer", me_.uid, "   "}), std::exception);
  EXPECT_EQ(Unread(), 0);

  // Through the database, the player reads the help articles and their conversation, and writes
  // neither: the bounds above cannot be gone around.
  Set("HelpArticles", R"({"a": {"Title": {"en": "T", "ar": "ع"}}})"_j);
  const auto at = [&](const std::string& path) {
    return "/db/" + path + ".json?auth=" + me_.token;
  };
  EXPECT_EQ(Http("GET", at("HelpArticles")).status, 200);
  EXPECT_EQ(Http("GET", at(me_.Node() + "/Support")).status, 200);
  EXPECT_EQ(Http("PUT", at("HelpArticles/b"), R"({"Title": "x"})").status, 403);
  EXPECT_EQ(Http("PUT", at(me_.Node() + "/Support/Unread"), "9").status, 403);
  EXPECT_EQ(Http("PUT", at(me_.Node() + "/Support/Messages/x"), R"({"Text": "x"})").status, 403);
  EXPECT_EQ(Conversation()["Messages"].size(), 1u);
}

}  // namespace
}  // namespace server
