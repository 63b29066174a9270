/*
 * Covers chat threads from stored record to visible row: reading records, shortening the last
 * message, remembering reports, calling the server and following the list live. The record and
 * report tests work on plain values and a fixed clock. The call tests script the server's reply
 * and then read whether the done or the failed callback ran. The list test changes the threads on
 * the server and waits until the listener has brought the screen into step.
 */
#include <gtest/gtest.h>

#include "backend/database_listeners.h"
#include "backend/firebase_database_client.h"
#include "engine/clock.h"
#include "engine/stored_settings.h"
#include "framework/panels/level_parents.h"
#include "social/chat/threads/chat_thread_ui.h"
#include "social/chat/threads/chat_threads_man.h"
#include "tests/cloud/cloud_fixture.h"

namespace {

TEST(ThreadRecords, EachPlaceReadsAsItsTextAndAnUnreadableRecordIsLeftOut) {
  // The same thread in two spellings, all texts and typed values, which must read alike. As text,
  // a boolean may have a capital: "False" at place 4 turns input off.
  const Json asTexts = Json::parse(
      R"(["7", "Openings", "1700000000000", "true", "False", "false", "c", "3", "hi", "s", "1#2#0"])");
  const Json asValues = Json::parse(
      R"([7, "Openings", 1700000000000, true, false, false, "c", 3, "hi", "s", "1#2#0"])");
  // The kit hands arrays over as objects keyed by place.
  Json asObject = Json::object();
  // Place 0 becomes key "0", place 1 key "1" and so on, as this reader must find them.
  for (size_t i = 0; i < asValues.size(); ++i) asObject[std::to_string(i)] = asValues[i];
  for (const Json& record : {asTexts, asValues, asObject}) {
    const auto thread = ChatThread::FromRecord("t1", record);
    ASSERT_TRUE(thread) << record.dump();
    EXPECT_EQ(thread->Id, "t1");
    EXPECT_EQ(thread->NumericId, 7);
    EXPECT_EQ(thread->DateCreated.value, 1'700'000'000'000);
    EXPECT_TRUE(thread->Pinned);
    EXPECT_FALSE(thread->InputEnabled);
    EXPECT_EQ(thread->MessageCounter, 3);
    EXPECT_EQ(thread->LastSenderAvatar, "1#2#0");
  }
  // One fault per record: too few places, a number that is none, a boolean that is neither true
  // nor false, a null title, and values that are no list at all. Each must give an empty result
  // instead of a thread with defaults.
  for (const char* bad :
       {R"([7, "t"])", R"(["x", "t", 1, true, true, false, "c", 0, "", "", ""])",
        R"([7, "t", 1, "yes", true, false, "c", 0, "", "", ""])",
        R"([7, null, 1, true, true, false, "c", 0, "", "", ""])", "null", R"("text")"}) {
    EXPECT_FALSE(ChatThread::FromRecord("t", Json::parse(bad))) << bad;
  }

  // The sender is a list inside the list, and may also arrive as the JSON text of such a list. A
  // null font colour reads as 0, so it does not spoil the message.
  const auto nested = ThreadMessage::FromRecord(
      "m", Json::parse(R"(["<b>hi</b>", ["u", "Sara", "1#0#0", 2, null], 5])"));
  const auto asText = ThreadMessage::FromRecord(
      "m", Json::parse(R"(["<b>hi</b>", "[\"u\", \"Sara\", \"1#0#0\", \"2\", 0]", "5"])"));
  for (const auto& message : {nested, asText}) {
    ASSERT_TRUE(message);
    EXPECT_EQ(message->MessageId, "m");
    EXPECT_EQ(message->Message, "<b>hi</b>");
    EXPECT_EQ(message->SenderInfo.UserId, "u");
    EXPECT_EQ(message->SenderInfo.DisplayName, "Sara");
    EXPECT_EQ(message->Bubble, 2);
    EXPECT_EQ(message->FontColor, 0);
    EXPECT_EQ(message->DateCreated.value, 5);
  }
  // Unlike the font colour, these cannot be made up for: a message that is not text, a sender with
  // places missing or unreadable, and a missing date.
  for (const char* bad : {R"([5, ["u", "n", "a", 0, 0], 1])", R"(["hi", ["u"], 1])",
                          R"(["hi", "not json", 1])", R"(["hi", ["u", "n", "a", 0, 0]])"}) {
    EXPECT_FALSE(ThreadMessage::FromRecord("m", Json::parse(bad))) << bad;
  }
}

TEST(ThreadRows, ALastMessageOverTwentyCharactersIsCutAfterTrimming) {
  struct Case {
    const char* text;
    const char* shown;
  };
  // The length that counts is the trimmed one, but a text that fits is shown as it came, blanks
  // included. A longer one is cut to 20 characters, trimmed, and given " ...": "nineteen
  // characters and" is cut just after the blank, which goes before the dots are added.
  for (const Case& c : std::vector<Case>{{"exactly twenty chars", "exactly twenty chars"},
                                         {"  exactly twenty chars  ", "  exactly twenty chars  "},
                                         {"twenty five characters..", "twenty five characte ..."},
                                         {"nineteen characters and", "nineteen characters ..."},
                                         {"", ""}}) {
    EXPECT_EQ(ThreadElement::Shortened(c.text), c.shown) << c.text;
  }
}

TEST(ThreadReporting, EntriesLastADayAndASecondReportJoinsItsThreadsEntry) {
  const qint64 now = 1'800'000'000'000;
  // The clock is set by hand so that ages come out exact to the millisecond.
  Clock::SetUnixMs(now);
  ThreadReporting reporting;
  // One millisecond short of the limit, this entry is kept, while the one below, exactly at the
  // limit, is dropped.
  reporting.Add("young", JDateTime(now - ThreadReporting::kLastsMs + 1), "a");
  // A date of 0 would have run out long ago. The entry survives because a second report adds its
  // message and leaves the first date standing.
  reporting.Add("young", JDateTime(0), "b");
  reporting.Add("old", JDateTime(now - ThreadReporting::kLastsMs), "c");
  reporting.Save();

  ThreadReporting loaded;
  loaded.Load();
  ASSERT_EQ(loaded.ReportedThreads.size(), 1u);
  EXPECT_EQ(loaded.Find("young")->HiddenMessagesIds, (std::vector<QString>{"a", "b"}));
  EXPECT_FALSE(loaded.Find("old"));
  // Loading drops the old entry in memory only.
  EXPECT_TRUE(StoredSettings::GetString(ThreadReporting::kSetting).contains("old"));

  StoredSettings::SetString(ThreadReporting::kSetting, "{not json");
  ThreadReporting unreadable;
  unreadable.Load();
  EXPECT_TRUE(unreadable.ReportedThreads.empty());
}

// The callbacks store a copy of the reply and add "done" to the calls, so a test first reads the
// outcome and then looks at the stored thread or message.
class ThreadCalls : public CloudTest {
 protected:
  Callback<const ChatThread&> KeepThread() {
    return {AppOwner(), [this](const ChatThread& thread) {
              thread_ = thread;
              calls_ << "done";
            }};
  }
  Callback<const ThreadMessage&> KeepMessage() {
    return {AppOwner(), [this](const ThreadMessage& message) {
              message_ = message;
              calls_ << "done";
            }};
  }

  ChatThread thread_;
  ThreadMessage message_;
};

TEST_F(ThreadCalls, TheServersStatusDecidesAndANewThreadIsBuiltFromTheReply) {
  // The signed-in player is a guest, whom the server refuses.
  ChatThreadsMan::CreateChatThread("Openings", KeepThread(), failed);
  EXPECT_EQ(Outcome(), R"(failed "230")");

  struct Case {
    int status;
    const char* body;
    const char* outcome;
  };
  // An HTTP 200 is not enough, as the Status inside the body decides: 2 has a name of its own, 7
  // is told as its number, and a body without one gives "Failed". A null outcome stands for any
  // failure text, used where the body cannot be read or the server answers 503.
  for (const Case& c :
       std::vector<Case>{{200, R"({"ThreadId": "t", "Status": 2})", R"(failed "Unauthorized")"},
                         {200, R"({"ThreadId": "t", "Status": 7})", R"(failed "7")"},
                         {200, "{}", R"(failed "Failed")"},
                         {200, "<html>", nullptr},
                         {503, "", nullptr}}) {
    Script("CreateChatThread_V2", c.status, c.body);
    ChatThreadsMan::CreateChatThread("Openings", KeepThread(), failed);
    const QString outcome = Outcome();
    if (c.outcome)
      EXPECT_EQ(outcome, c.outcome) << c.body;
    else
      EXPECT_TRUE(outcome.startsWith("failed ")) << outcome.toStdString();
  }
  // The reply holds just the id and the date. The title comes from the call and the creator from
  // the signed-in player, while the numeric id and the message counter are set to -1 because
  // nothing here supplies them.
  Script("CreateChatThread_V2", 200,
         R"({"ThreadId": "t9", "DateCreated": {"value": 12}, "Status": 0})");
  ChatThreadsMan::CreateChatThread("Openings", KeepThread(), failed);
  ASSERT_EQ(Outcome(), "done");
  EXPECT_EQ(thread_.Id, "t9");
  EXPECT_EQ(thread_.Title, "Openings");
  EXPECT_EQ(thread_.DateCreated.value, 12);
  EXPECT_EQ(thread_.NumericId, -1);
  EXPECT_EQ(thread_.MessageCounter, -1);
  EXPECT_TRUE(thread_.InputEnabled);
  EXPECT_TRUE(thread_.LastMessage.isEmpty());
  EXPECT_EQ(thread_.CreatorId, uid_);

  // For messages the failure carries the HTTP status: 218 fails as "218", and even a 200 with an
  // empty body fails as "200". The 201 with a message and Status 0 goes through.
  Script("AddThreadMessage_V2", 218, R"({"Status": 1})");
  ChatThreadsMan::AddMessageToThread("t9", "hello", KeepMessage(), failed);
  EXPECT_EQ(Outcome(), R"(failed "218")");
  Script("AddThreadMessage_V2", 200, "{}");
  ChatThreadsMan::AddMessageToThread("t9", "hello", KeepMessage(), failed);
  EXPECT_EQ(Outcome(), R"(failed "200")");
  Script("AddThreadMessage_V2", 201,
         R"({"Message": {"MessageId": "m1", "Message": "hello", "SenderInfo": {"UserId": "u",
             "DisplayName": "Sara"}, "DateCreated": {"value": 3}, "Bubble": 1}, "Status": 0})");
  ChatThreadsMan::AddMessageToThread("t9", "hello", KeepMessage(), failed);
  ASSERT_EQ(Outcome(), "done");
  EXPECT_EQ(message_.MessageId, "m1");
  EXPECT_EQ(message_.SenderInfo.DisplayName, "Sara");
  EXPECT_EQ(message_.Bubble, 1);
}

}  // namespace

namespace {

// The thread list followed live: threads that come and go take up the rows of those gone.
class ThreadList : public CloudTest {
 protected:
  void SetUp() override {
    CloudTest::SetUp();
    // With the SDK allowed and plain requests switched off, what the list shows has to come
    // through the SDK side.
    FirebaseDatabaseClient::SetCanUseFirebaseSDK(true);
    FirebaseDatabaseClient::SetCanUseFirebaseRequests(false);
    // Added inactive, so the list does not open until a test has put threads on the server and
    // calls Show.
    screen_ = scene().Add<LevelTwoParent>()->AddInactive<ChatThreadUi>();
  }
  void TearDown() override { DatabaseListeners::Instance()->UnsubscribeAll(); }
  // Threads numbered from `first`, each its own number of minutes old.
  void Threads(int first, int count) {
    // The set replaces the whole path, so threads outside the given range vanish in the same write
    // that brings the new ones. The third place, the creation date, is 1000 times the number,
    // which makes a higher number the newer thread.
    Json threads = Json::object();
    for (int n = first; n < first + count; ++n) {
      threads["t" + std::to_string(n)] = Json::array(
          {n, "Thread " + std::to_string(n), 1000 * n, false, true, false, "u", 0, "", "u", ""});
    }
    server_->Admin({"set", ChatThreadUi::kThreadsPath, threads.dump()});
  }
  QStringList Shown() const {
    QStringList titles;
    for (int i = 0; i < screen_->threads()->count(); ++i)
      titles << screen_->threads()->At<ThreadElement>(i)->threadName();
    return titles;
  }

  ChatThreadUi* screen_ = nullptr;
};

TEST_F(ThreadList, ThreadsThatComeAndGoTakeUpTheRowsOfThoseGone) {
  Threads(0, 3);
  screen_->Show();
  ASSERT_TRUE(RunUntil([this] { return Shown().size() == 3; }));
  // Marks the rows that exist after the first filling. A row made later lacks the mark, which is
  // how the last loop tells reuse from a new row.
  for (ThreadElement* row : screen_->findChildren<ThreadElement*>())
    row->setProperty("early", true);
  // Each round moves the window by one: with first at 1, thread 0 goes and thread 3 comes. After
  // 20 rounds, threads 20 to 22 remain.
  for (int first = 1; first <= 20; ++first) {
    Threads(first, 3);
    // Both conditions are needed, since the newcomer may appear before the row of the departed
    // thread has been freed.
    ASSERT_TRUE(RunUntil([this, first] {
      return Shown().contains(QString("Thread %1").arg(first + 2)) && Shown().size() == 3;
    })) << first;
  }
  EXPECT_EQ(Shown(), QStringList({"Thread 22", "Thread 21", "Thread 20"})) << "newest first";
  for (int i = 0; i < screen_->threads()->count(); ++i)
    EXPECT_TRUE(screen_->threads()->At<ThreadElement>(i)->property("early").toBool())
        << "a row made at the start, taken up again";
}

}  // namespace
