#include "tests/server/server_fixture.h"

namespace server {
namespace {

class MailServer : public ServerTest {
 protected:
  MailServer() : me_(NewPlayer()) {}

  Response Open(const std::string& id) {
    return Call(me_, "MarkSystemMailAsRead", {{"mail_id", id}});
  }
  std::string Send(std::vector<std::string> line) { return server_->Admin(line); }
  Json Mail() { return Get(me_.Node() + "/SystemMail"); }

  Account me_;
};

TEST_F(MailServer, ANewPlayerFindsTheWelcomeLettersAndTheirGiftIsGrantedOnce) {
  WriteContent("seed/mail/welcome.json", R"({
    "hello": {"subject": {"en": "Hi", "ar": "مرحبًا"}, "body": {"en": "Body", "ar": "نص"},
              "rewards": [{"Amount": 300, "Id": "Coins"}]},
    "rules": {"subject": {"en": "Rules", "ar": "القواعد"}, "body": {"en": "B", "ar": "ن"}}})");
  const Account fresh = NewPlayer();
  const Json mail = Get(fresh.Node() + "/SystemMail");
  ASSERT_EQ(mail.size(), 2u);
  EXPECT_EQ(mail["hello"]["subject"], "Hi");
  EXPECT_EQ(mail["hello"]["timestamp"]["value"], now_.load());
  const std::int64_t coins = Stat(fresh, "Coins");

  const Response first = Call(fresh, "MarkSystemMailAsRead", {{"mail_id", "hello"}});
  EXPECT_EQ(first.status, 200);
  EXPECT_EQ(Json::parse(first.body)["Items"], R"([{"Id": "Coins", "Amount": 300}])"_j);
  EXPECT_EQ(Stat(fresh, "Coins"), coins + 300);
  EXPECT_EQ(Stat(fresh, "LastBalanceChange")["Reason"], "system_mail");

  // Reopening it, or opening a mail without a gift, grants nothing and is no failure.
  for (const char* id : {"hello", "rules", "hello"}) {
    const Response again = Call(fresh, "MarkSystemMailAsRead", {{"mail_id", id}});
    EXPECT_EQ(again.status, 200) << id;
    EXPECT_FALSE(Json::parse(again.body).contains("Items")) << id;
  }
  EXPECT_EQ(Stat(fresh, "Coins"), coins + 300);
  // The mail stays, for the player to read again.
  EXPECT_EQ(Get(fresh.Node() + "/SystemMail").size(), 2u);
}

TEST_F(MailServer, OnlyTheCallersOwnMailCanBeOpened) {
  const Account other = NewPlayer();
  const std::string id =
      Send({"mail", other.uid, "Yours", "Text", R"([{"Id": "Gems", "Amount": 9}])"});
  const std::int64_t gems = Stat(me_, "Gems");
  EXPECT_EQ(Open(id).status, 216);
  // A key that would reach another node is refused before anything is read.
  EXPECT_EQ(Open("../" + other.uid + "/SystemMail/" + id).status, 400);
  EXPECT_EQ(Open("").status, 400);
  EXPECT_EQ(Stat(me_, "Gems"), gems);
  EXPECT_EQ(Call(other, "MarkSystemMailAsRead", {{"mail_id", id}}).status, 200);
  EXPECT_EQ(Stat(other, "Gems"), gems + 9);
}

TEST_F(MailServer, TheAdminCommandSendsMailAndNoticesAndRefusesBadOnes) {
  const std::string id =
      Send({"mail", me_.uid, "Sorry", "We fixed it", R"([{"Id": "Coins", "Amount": 50}])"});
  EXPECT_EQ(Mail()[id], (Json{{"subject", "Sorry"},
                              {"body", "We fixed it"},
                              {"timestamp", {{"value", now_.load()}}},
                              {"rewards", R"([{"Amount": 50, "Id": "Coins"}])"_j}}));

  const std::string mine = Send({"notice", me_.uid, "Only you"});
  const std::string all = Send({"notice", "all", "Everyone", "Text", "1.2", "1.4.0"});
  EXPECT_EQ(Get(me_.Node() + "/AdminMessages/" + mine),
            (Json{"Only you", "Only you", "0", "", "0.0", "9999.0"}));
  EXPECT_EQ(Get("AdminMessages/" + all), (Json{"Everyone", "Text", "0", "", "1.2", "1.4.0"}));

  const Json before = Mail();
  for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
           {"mail", "nobody", "S", "B"},
           {"mail", me_.uid, "", "B"},
           {"mail", me_.uid, "S", "B", "not json"},
           {"mail", me_.uid, "S", "B", R"([{"Id": "Coins"}])"},
           {"mail", me_.uid, "S", "B", R"({"Id": "Coins", "Amount": 5})"},
           {"notice", "nobody", "T"}}) {
    EXPECT_ANY_THROW(Send(bad)) << bad[1] << " " << bad.back();
  }
  EXPECT_EQ(Mail(), before);
}

}  // namespace
}  // namespace server
