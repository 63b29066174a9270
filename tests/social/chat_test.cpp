/*
 * Checks the chat's helpers that work without a running scene: the wording of elapsed time, the
 * lists of reported messages, the reuse of post rows, and the reading of the older chat's stored
 * form. The reporting tests go through StoredSettings, so they set or delete their key before
 * relying on it. Input that cannot be read is expected to give an empty list or no message.
 */
#include <gtest/gtest.h>

#include "engine/stored_settings.h"
#include "social/chat/chat_threads.h"
#include "social/chat/older/new_chat_ui.h"
#include "social/chat/thread_post.h"
#include "social/chat_time.h"

namespace {

// The spans must be 64-bit: 30 days are 2,592,000,000 ms, already past what a 32-bit int holds.
constexpr qint64 kSecond = 1000, kMinute = 60 * kSecond, kHour = 60 * kMinute, kDay = 24 * kHour;

// Counts are said as each language says them: one and two by the word alone, and in Arabic the
// plural from 3 to 10 and the singular after; Arabic screens get Arabic past a day too.
TEST(ChatTime, EachSpanReadsInItsRowWithItsCountSaidRight) {
  struct Case {
    qint64 ago;
    const char* english;
    const char* arabic;
  };
  // Rows sit on both sides of the boundaries, and parts of a unit are cut off, not rounded: 8
  // minutes 59 seconds reads as 8 minutes. Days are elapsed time and not calendar days, so 47
  // hours is still yesterday. A time ahead of now, as in the first row, reads like one just past.
  const std::vector<Case> cases = {
      {-5 * kMinute, "a few seconds ago", "الآن"},
      {59 * kSecond, "a few seconds ago", "الآن"},
      {kMinute, "about a minute ago", "قبل دقيقة"},
      {90 * kSecond, "about a minute ago", "قبل دقيقة"},
      {2 * kMinute, "about 2 minutes ago", "قبل دقيقتين"},
      {8 * kMinute + 59 * kSecond, "about 8 minutes ago", "قبل 8 دقائق"},
      {59 * kMinute, "about 59 minutes ago", "قبل 59 دقيقة"},
      {kHour, "about an hour ago", "قبل ساعة"},
      {2 * kHour, "about 2 hours ago", "قبل ساعتين"},
      {3 * kHour + kMinute, "about 3 hours ago", "قبل 3 ساعات"},
      {11 * kHour, "about 11 hours ago", "قبل 11 ساعة"},
      {kDay, "yesterday", "أمس"},
      {47 * kHour, "yesterday", "أمس"},
      {2 * kDay, "about 2 days ago", "قبل يومين"},
      {29 * kDay, "about 29 days ago", "قبل 29 يومًا"},
      {30 * kDay + 12 * kHour, "about a month ago", "قبل شهر"},
      {59 * kDay, "about a month ago", "قبل شهر"},
      {61 * kDay, "about 2 months ago", "قبل شهرين"},
      {200 * kDay, "about 6 months ago", "قبل 6 أشهر"},
      {365 * kDay, "about a year ago", "قبل سنة"},
      {400 * kDay, "about a year ago", "قبل سنة"},
      {730 * kDay, "about 2 years ago", "قبل سنتين"},
      {11 * 365 * kDay, "about 11 years ago", "قبل 11 سنة"},
  };
  // Now is passed in as a fixed value, so the result does not depend on the clock.
  const qint64 now = 1'800'000'000'000;
  for (const Case& c : cases) {
    EXPECT_EQ(ChatTime::ToTimeAgo(now - c.ago, now, false), QString::fromUtf8(c.english)) << c.ago;
    EXPECT_EQ(ChatTime::ToTimeAgo(now - c.ago, now, true), QString::fromUtf8(c.arabic)) << c.ago;
  }
}

TEST(ChatReporting, ReportedMessagesStayHiddenAndTheLooksOfAMessageAreChecked) {
  // Stored settings can hold ids from before, so the key is cleared first.
  StoredSettings::DeleteKey(NewThreadReporting::kSetting);
  EXPECT_FALSE(NewThreadReporting::IsReported("a"));
  NewThreadReporting::Add("a");
  NewThreadReporting::Add("b");
  EXPECT_TRUE(NewThreadReporting::IsReported("a"));
  EXPECT_TRUE(NewThreadReporting::IsReported("b"));
  EXPECT_FALSE(NewThreadReporting::IsReported("c"));
  // A list that cannot be read is started again rather than lost with a crash.
  StoredSettings::SetString(NewThreadReporting::kSetting, "{not json");
  NewThreadReporting::Add("c");
  EXPECT_TRUE(NewThreadReporting::IsReported("c"));

  // An index from 0 to count - 1 is kept and one outside falls back to 0: with 5 looks, 2 stays 2,
  // while 5 and -1 become 0. With no looks at all the answer is also 0.
  for (const auto& [index, count, checked] :
       std::vector<std::tuple<int, int, int>>{{2, 5, 2}, {5, 5, 0}, {-1, 5, 0}, {0, 0, 0}}) {
    EXPECT_EQ(ChatLooks::Checked(index, count), checked) << index;
  }
}

// Posts are reused once their list drops them, whichever way it drops them.
TEST(ChatPostRows, DroppedPostsAreTakenUpAgainAndOnlyTheNewestAreKept) {
  // Declared before the rows, which are given its address, so that it is destroyed after them.
  ObjectList list;
  ChatPostRows rows(&list);
  const auto message = [](const QString& id) {
    NewThreadMessage m;
    m.MessageId = id;
    m.Message = id;
    return m;
  };
  for (int round = 0; round < 5; ++round) {
    rows.Clear();
    for (int i = 0; i < ChatPostRows::kPrePooled; ++i) rows.Add(message("m"), {});
  }
  // Made counts posts created, not posts in use. If Clear failed to give them back, the second
  // round would already push it higher.
  EXPECT_EQ(rows.pool().Made(), ChatPostRows::kPrePooled) << "every round took up the same posts";

  rows.Clear();
  for (const char* id : {"a", "b", "c"}) rows.Add(message(id), {});
  // Position 0 puts z at the top, so the list reads z, a, b, c and KeepNewest(2) leaves b and c.
  rows.Add(message("z"), {}, 0);
  rows.KeepNewest(2);
  ASSERT_EQ(list.count(), 2);
  EXPECT_EQ(list.At<ThreadPostParent>(0)->MessageId(), "b") << "the oldest, at the top, went";
  rows.Drop(list.At<ThreadPostParent>(0));
  // After b is dropped only c is in use, so this fills the list to exactly kPrePooled. Had z, a or
  // b not come back to the pool, a new post would have to be made.
  for (int i = 0; i < ChatPostRows::kPrePooled - 1; ++i) rows.Add(message("n"), {});
  EXPECT_EQ(rows.pool().Made(), ChatPostRows::kPrePooled);
  EXPECT_EQ(list.At<ThreadPostParent>(0)->MessageId(), "c");
}

TEST(OlderChat, AMessageReadsFromItsShortFormAndWhatDoesNotReadIsSkipped) {
  // The second element is itself JSON inside a string, so it is parsed a second time for the
  // user's id, name, bubble and font colour. The time may come as a string of digits, as here, or
  // as a bare number, as in the 5 below.
  const auto message = NewChatUI::ReadMessage(
      "k1", R"(["<b>hi</b>", "[\"u1\", \"Sami\", \"1#7#000\", 3, 4]", "1700000000000"])");
  ASSERT_TRUE(message);
  EXPECT_EQ(message->MessageId, "k1");
  EXPECT_EQ(message->Message, "<b>hi</b>");
  EXPECT_EQ(message->UserId, "u1");
  EXPECT_EQ(message->DisplayName, "Sami");
  EXPECT_EQ(message->Bubble, 3);
  EXPECT_EQ(message->FontColor, 4);
  EXPECT_EQ(message->DateCreated.value, 1'700'000'000'000);
  EXPECT_EQ(NewChatUI::ReadMessage("k", R"(["a", "[\"u\",\"n\",\"\",0,0]", 5])")->DateCreated.value,
            5);
  // The last three have the outer shape right and fail further in: the sender is not JSON, the
  // sender's array is too short, and the time is not a number.
  for (const char* broken : {"", "null", "{}", R"(["a", "b", 1])", R"(["a", "[1,2]", 1])",
                             R"(["a", "[\"u\",\"n\",\"\",0,0]", "soon"])"}) {
    EXPECT_FALSE(NewChatUI::ReadMessage("k", broken)) << broken;
  }
  // Entries that are not strings, and empty strings, are left out without failing the rest.
  EXPECT_EQ(NewChatUI::ReadIds(R"(["a", 5, "", "b"])"), (QStringList{"a", "b"}));
  EXPECT_TRUE(NewChatUI::ReadIds("null").isEmpty());
}

TEST(OlderChat, AHiddenListOfADayAgoIsDroppedAndAYoungerOneKept) {
  const qint64 now = JDateTime::NowTimestamp().value;
  ThreadReporting reporting;
  // An age of exactly kLastsMs already counts as expired. The younger entry has a minute to spare,
  // so a slow run does not age it out before CleanUp.
  reporting.Add("old", JDateTime(now - ThreadReporting::kLastsMs), "m");
  reporting.Add("young", JDateTime(now - ThreadReporting::kLastsMs + 60'000), "m");
  reporting.CleanUp();
  ASSERT_EQ(reporting.ReportedThreads.size(), 1u);
  EXPECT_EQ(reporting.ReportedThreads[0].ThreadId, "young");
  StoredSettings::SetString(ThreadReporting::kSetting, "{broken");
  ThreadReporting fresh;
  fresh.Load();
  EXPECT_TRUE(fresh.ReportedThreads.empty());
}

}  // namespace
