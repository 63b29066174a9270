/*
 * Checks how stored mail text becomes the lists that a player sees. Letters go through
 * ReadSystemMail, which keeps their order and explains unreadable text in an error string; notices
 * go through ReadAdminMessages, which drops the broken ones, counts them and keeps the rest.
 * Whether a notice is listed then depends on its version window and on whether it was marked as
 * read.
 */
#include <gtest/gtest.h>

#include "framework/library/game_version.h"
#include "social/mail/admin_message.h"
#include "social/mail/system_mail.h"

namespace {

QStringList Ids(const SystemMailBox& box) {
  QStringList ids;
  for (const auto& [id, mail] : box) ids << id;
  return ids;
}

// The keys run z, a, m because a sorted map would give a, m, z and lose the stored order. Missing
// rewards and an empty list both count as no reward.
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
  // Only a stored null gives no box at all; the other rows give an empty one. In the last row a
  // good letter stands beside a bad one, and the good one is lost with it.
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

namespace {

// Whether a notice of this version window is listed.
bool Listed(const QString& lowest, const QString& highest, const QString& id = "n") {
  const QString text = QString(R"({"%1": ["T", "M", 5, "", "%2", "%3"]})").arg(id, lowest, highest);
  const auto notices = ReadAdminMessages(text);
  // A notice that was dropped and one that was read but is not active both count as not listed.
  return notices.size() == 1 && notices.front().IsActive();
}

TEST(MailNotices, OnlyNoticesForThisVersionAndNotYetReadAreListed) {
  const QString app = VL_GameVersion::Version().appVersion;
  // At most two dots means at most three numbers, so adding ".0" makes no more than four: 1.2.3
  // becomes 1.2.3.0.
  ASSERT_LT(app.count('.'), 3) << "the cases need a version with room for one more number";
  const struct {
    QString lowest;
    QString highest;
    bool listed;
  } windows[] = {
      {app, app, true},
      {"9999.0", "9999.1", false},
      {"0.0", "0.0", false},
      // A number more ranks higher: the app's version is below it.
      {app + ".0", "9999.0", false},
      {"0.0", app + ".0", true},
  };
  for (const auto& window : windows) {
    EXPECT_EQ(Listed(window.lowest, window.highest), window.listed)
        << qPrintable(window.lowest) << " to " << qPrintable(window.highest);
  }
  // Its own id keeps the mark away from the "n" of the other cases. The text is the same before
  // and after, so the mark is kept outside it.
  EXPECT_TRUE(Listed("0.0", "9999.0", "read-once"));
  MarkAdminMessageRead("read-once");
  EXPECT_FALSE(Listed("0.0", "9999.0", "read-once"));
}

// The five that fail have five items instead of six, a null message, coins that are no number, a
// version that is no number, and no list at all. Coins given as the text "12" are still read.
TEST(MailNotices, ABrokenNoticeLeavesTheOthersAlone) {
  int skipped = 0;
  const auto notices = ReadAdminMessages(R"({
    "short": ["T", "M", 5, "", "1.0"],
    "null": ["T", null, 5, "", "1.0", "9.0"],
    "coins": ["T", "M", "many", "", "1.0", "9.0"],
    "version": ["T", "M", 5, "", "one", "9.0"],
    "good": ["Title", "Message", "12", "gift", "1.0", "9.0"],
    "text": "not a list"})",
                                         &skipped);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].Id, "good");
  EXPECT_EQ(notices[0].CoinsAmount, 12);
  EXPECT_EQ(skipped, 5);
  for (const char* none : {"", "null", "{}"}) EXPECT_TRUE(ReadAdminMessages(none).empty()) << none;
}

}  // namespace
