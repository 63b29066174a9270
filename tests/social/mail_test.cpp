#include <gtest/gtest.h>

#include "social/mail/system_mail.h"

namespace {

QStringList Ids(const SystemMailBox& box) {
  QStringList ids;
  for (const auto& [id, mail] : box) ids << id;
  return ids;
}

TEST(MailReading, TheLettersKeepTheStoredOrderAndTheirRewards) {
  QString error;
  const auto box = ReadSystemMail(R"({
    "z": {"subject": "Last key, first letter", "body": "B", "timestamp": {"value": 5},
          "rewards": [{"Amount": 500, "Id": "Coins"}]},
    "a": {"subject": "No gift", "body": "B2", "timestamp": {"value": 6}},
    "m": {"subject": "Empty gift", "body": "", "timestamp": {"value": 7}, "rewards": []}})",
                                  &error);
  ASSERT_TRUE(box) << qPrintable(error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(Ids(*box), (QStringList{"z", "a", "m"}));
  const SystemMail& first = box->at(0).second;
  EXPECT_EQ(first.subject, "Last key, first letter");
  EXPECT_EQ(first.timestamp.value, 5);
  ASSERT_TRUE(first.HasReward());
  EXPECT_EQ(first.rewards->front().Id, "Coins");
  EXPECT_EQ(first.rewards->front().Amount, 500);
  EXPECT_FALSE(box->at(1).second.HasReward());
  EXPECT_FALSE(box->at(2).second.HasReward());
}

TEST(MailReading, NoMailAndBrokenMailReadAsNothingWithoutFailing) {
  const struct {
    const char* text;
    bool absent;
    bool explained;
  } cases[] = {
      {"", false, false},
      {"null", true, false},
      {"{}", false, false},
      {"[1, 2]", false, true},
      {"{\"x\": ", false, true},
      {R"({"x": {"subject": 5}})", false, true},
      {R"({"ok": {"subject": "S", "body": "B"}, "bad": "text"})", false, true},
  };
  for (const auto& example : cases) {
    QString error;
    const auto box = ReadSystemMail(example.text, &error);
    EXPECT_EQ(!box, example.absent) << example.text;
    if (box) EXPECT_TRUE(box->empty()) << example.text;
    EXPECT_EQ(!error.isEmpty(), example.explained) << example.text;
  }
}

}  // namespace
