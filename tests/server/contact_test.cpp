// The contact form's messages on the server: kept for the operators, bounded, and answered.
#include "server/base/files.h"
#include "tests/server/server_fixture.h"

namespace server {
namespace {

class FriendsTabContact : public ServerTest {
 protected:
  std::string Form(const std::string& name, const std::string& email, const std::string& message) {
    return Fields{{"token", sender_.token}, {"p0", "Contact Us"}, {"p1", name}, {"p2", email},
                  {"p3", message},          {"p4", "someone"}}
        .ToForm();
  }

  Account sender_ = NewPlayer();
};

constexpr const char* kContact = "/macros/s/customer-care/exec";

TEST_F(FriendsTabContact, AMessageIsKeptUntilItIsAnsweredByMail) {
  const Response sent = Http("POST", kContact, Form("Sami", "sami@example.com", "Hello <b>&"));
  ASSERT_EQ(sent.status, 200);
  const std::string id = Json::parse(sent.body)["Id"];
  const Json waiting = Json::parse(server_->Admin({"contact-list"}));
  ASSERT_TRUE(waiting.contains(id));
  EXPECT_EQ(waiting[id]["Message"], "Hello <b>&");
  EXPECT_EQ(waiting[id]["Email"], "sami@example.com");
  EXPECT_EQ(waiting[id]["UserId"], sender_.uid);
  EXPECT_FALSE(ReadFile(DataFolder() / "reports.jsonl")) << "a contact message is no report";

  EXPECT_EQ(server_->Admin({"contact-answer", id, "Thank you, fixed."}), "ok");
  EXPECT_EQ(Json::parse(server_->Admin({"contact-list"})), Json::object());
  const Json mail = Json::parse(ReadFile(DataFolder() / "outbox.jsonl").value());
  EXPECT_EQ(mail["to"], "sami@example.com");
  EXPECT_EQ(mail["body"], "Thank you, fixed.");
  EXPECT_THROW(server_->Admin({"contact-answer", "nope", "x"}), std::runtime_error);
}

TEST_F(FriendsTabContact, AnEmptyOrOverlongMessageIsRefusedAndAnAddressIsRateLimited) {
  EXPECT_EQ(Http("POST", kContact, Form("Sami", "", "Hello")).status, 400);
  EXPECT_EQ(Http("POST", kContact, Form("Sami", "s@e.com", "  ")).status, 400);
  EXPECT_EQ(Http("POST", kContact, Form("Sami", "s@e.com", std::string(2001, 'x'))).status, 400);
  EXPECT_EQ(Http("POST", kContact, Form(std::string(61, 'n'), "s@e.com", "Hi")).status, 400);
  // A player has three messages waiting at most; an address sends ten at once, refused ones too.
  std::vector<int> statuses;
  for (int i = 0; i < 7; ++i) {
    if (i == 4) sender_ = NewPlayer();
    statuses.push_back(Http("POST", kContact, Form("Sami", "s@e.com", "Hi")).status);
  }
  EXPECT_EQ(statuses, std::vector<int>({200, 200, 200, 413, 200, 200, 429}));
  const size_t accepted = 5;
  EXPECT_EQ(Json::parse(server_->Admin({"contact-list"})).size(), accepted);
}

}  // namespace
}  // namespace server
