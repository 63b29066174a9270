/*
 * Drives HTTP requests, an event stream, a live database read and the connectivity check against a
 * server whose replies each test writes by hand. A test starts something, takes what reached the
 * server with Next(), answers or withholds the answer, and compares what the callbacks noted.
 * Since the order of replies is in the test's hands, one reply can overtake another and a stream
 * can break off in the middle of an event.
 */
#include <QDeadlineTimer>
#include <QThread>

#include "backend/connectivity_test.h"
#include "backend/firebase_database_client.h"
#include "backend/http_requests.h"
#include "engine/scenes.h"
#include "kits/cloud/cloud_app.h"
#include "kits/event_source.h"
#include "kits/reachability.h"
#include "tests/backend/backend_fixture.h"
#include "tests/backend/scripted_server.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The default tells a parsed object that lacks the field, noted as 5, from a body that gave no
// object, noted as -1.
struct Reply {
  int Coins = 5;
  RECORD(Reply, Coins)
};

class HttpTest : public BackendTest {
 protected:
  HttpTest() { CloudApp::Instance()->SetServer(web_.Address()); }

  // Takes the oldest request off the queue, so that the next call waits for a newer one and an
  // empty queue shows that nothing more was sent.
  ScriptedServer::Request Next() {
    AwaitStill([&] { return !web_.requests.empty(); });
    const auto request = web_.requests.front();
    web_.requests.pop_front();
    return request;
  }

  HttpPostRequest Post() {
    const auto note = [this](const std::optional<Reply>& reply, int status) {
      outcomes_.push_back(QString("%1 %2").arg(status).arg(reply ? reply->Coins : -1));
    };
    return HttpPostRequest(web_.Address("f"))
        .ThenJson<Reply>({AppOwner(), note})
        .Catch(outcomes_.Receiver());
  }

  ScriptedServer web_;
  // Successes such as "200 9" and error texts share one list, so a single comparison also shows
  // which callback ran and how often.
  Heard<QString> outcomes_;
};

// Spaces around the address are dropped, a repeated name is sent twice, and a space becomes %20
// while a real plus becomes %2B. The GET address already ends in a question mark, so no second one
// is added.
TEST_F(HttpTest, ParametersAreEncodedAndKeepTheirOrder) {
  HttpPostRequest()
      .SetUrl(" " + web_.Address("f "))
      .AddParameter("z", "a+b&c=#é d")
      .AddParameter("a", "")
      .AddParameter("z", "2")
      .Send();
  const auto post = Next();
  EXPECT_EQ(post.line, "POST /f");
  EXPECT_EQ(post.body, "z=a%2Bb%26c%3D%23%C3%A9%20d&a=&z=2");
  EXPECT_TRUE(post.head.contains("application/x-www-form-urlencoded"));

  HttpGetRequest(web_.Address("g?")).AddParameter("a", "1&b=#").AddParameter("c", "+").Send();
  EXPECT_EQ(Next().line, "GET /g?a=1%26b%3D%23&c=%2B");
}

TEST_F(HttpTest, OnlyAStatusFrom400IsAFailure) {
  secrets_ << "voice-secret";
  const std::tuple<int, QByteArray, QString> cases[] = {
      {200, R"({"Coins": 9, "VoiceToken": "voice-secret"})", "200 9"},
      {215, "{}", "215 5"},
      {222, "Not enough money", "222 -1"},
      {200, "", "200 -1"},
      {200, "null", "200 -1"},
      {399, "{}", "399 5"},
      {400, "{}", "HTTP/1.1 400 Scripted"},
  };
  // Below 400 a body that cannot be read as a Reply is still a success without a value: 222 with
  // plain text gives "222 -1". At 400 the error is the status line, whose last word comes from
  // ScriptedServer.
  for (const auto& [status, body, expected] : cases) {
    outcomes_.clear();
    Post().Send();
    Next().Reply(status, body);
    AwaitStill([&] { return !outcomes_.empty(); });
    EXPECT_THAT(outcomes_, ElementsAre(expected));
  }
}

TEST_F(HttpTest, ASilentServerTimesOut) {
  Post().Send(10);
  // Taken but left unanswered, so that only the limit of 10 seconds can end it: nothing at 9.9,
  // the error by 10.2.
  Next();
  RunFor(9.9);
  EXPECT_THAT(outcomes_, IsEmpty());
  RunFor(0.3);
  EXPECT_THAT(outcomes_, ElementsAre("Request timeout"));
}

TEST_F(HttpTest, ASceneChangeDropsTheCallbacksButNotTheRequest) {
  Calls dropped;
  Post().IfDropped(dropped.Receiver()).Send();
  Next().Reply(201, "{}");
  AwaitStill([&] { return outcomes_.size() == 1; });

  Post().IfDropped(dropped.Receiver()).Send();
  Scenes::Load(SceneId::Main);
  AwaitStill([] { return !Scenes::IsLoading(); });
  EXPECT_EQ(dropped.count, 1);
  Next().Reply(202, "{}");
  Post().Send();
  Next().Reply(203, "{}");
  // Accepts more than two outcomes, so that a wrongly delivered 202 shows up in the comparison
  // below instead of hanging the wait.
  AwaitStill([&] { return outcomes_.size() >= 2; });
  Settle();
  EXPECT_THAT(outcomes_, ElementsAre("201 5", "203 5"));
}

TEST_F(HttpTest, AStreamParsesEventsAcrossPacketsAndReconnects) {
  EventSource stream(web_.Address("s"));
  stream.On("put", outcomes_.Receiver());
  stream.Open();
  const auto first = Next();
  first.BeginStream();
  // Mixes a comment, an event nobody listens to and both kinds of line ending, and breaks off
  // inside the word "data".
  first.Write(": comment\n\nevent: other\ndata: x\n\nevent: put\r\ndata: a\r\nda");
  // Lets the first piece be read alone; otherwise both writes could arrive as one and the split
  // would go untested.
  Settle();
  // Two data lines are joined by a line break into "a\nb". The last event has no blank line after
  // it, so the disconnection discards it.
  first.Write("ta:b\n\nevent: put\ndata: cut off");
  first.socket->disconnectFromHost();

  ASSERT_TRUE(Await([&] { return !web_.requests.empty(); }));
  const auto second = Next();
  second.BeginStream();
  second.Write("event: put\ndata: c\n\n");
  AwaitStill([&] { return outcomes_.size() == 2; });
  EXPECT_THAT(outcomes_, ElementsAre("a\nb", "c"));
}

TEST_F(HttpTest, ALiveReadDropsAReplyThatWasOvertaken) {
  const auto note = [this](const std::optional<Json>& value) {
    outcomes_.push_back(value ? JsonText(*value) : QString());
  };
  const DatabaseSubscription held = FirebaseDatabaseClient::Subscribe<Json>(
      {"A"}, {AppOwner(), note}, {},
      {.transport = DatabaseTransport::Rest, .access = DatabaseOptions::Access::Public});
  Next().Reply(204);
  const auto stream = Next();
  EXPECT_EQ(stream.line, "GET /db/A.json");
  stream.BeginStream();
  stream.Write("event: put\ndata: {}\n\nevent: keep-alive\ndata: null\n\n");
  // The put event causes this read, which stays open while the patch event causes a newer one. The
  // newer is answered first with 2, so the late 1 must not replace it.
  const auto older = Next();
  stream.Write("event: patch\ndata: {}\n\n");
  Next().Reply(200, "2");
  AwaitStill([&] { return !outcomes_.empty(); });
  older.Reply(200, "1");
  // A dropped reply reaches no callback, so its arrival is awaited through the log.
  AwaitStill([&] { return Log().filter("[HttpGetRequest]: Request completed").size() == 2; });
  EXPECT_THAT(outcomes_, ElementsAre("2"));
  EXPECT_TRUE(web_.requests.empty());
}

TEST_F(HttpTest, ConnectivityIsProbedAgainOnlyAfterElevenSeconds) {
  Heard<bool> answers;
  const auto check = [&] { ConnectivityTest::CheckInternetConnection(answers.Receiver<bool>()); };
  check();
  Next().Reply(404);
  AwaitStill([&] { return answers.size() == 1; });
  RunFor(10.9);
  check();
  // The second answer is there without a request or a wait: the failed probe is still remembered
  // at 10.9 seconds.
  EXPECT_THAT(answers, ElementsAre(false, false));

  // The wall clock goes back an hour, yet 0.2 seconds later, at 11.1, a new probe is due. The
  // interval must therefore not be measured by the wall clock.
  Clock::SetUnixMs(Clock::UnixMs() - 3'600'000);
  RunFor(0.2);
  check();
  // Joins the probe that the line above started; the single reply answers both.
  check();
  Next().Reply(200);
  AwaitStill([&] { return answers.size() == 4; });
  EXPECT_THAT(answers, ElementsAre(false, false, true, true));
}

TEST_F(HttpTest, CheckingAgainFromTheCallbackWhileOfflineEnds) {
  Reachability::flight_mode = true;
  Heard<bool> answers;
  ConnectivityTest::CheckInternetConnection({AppOwner(), [&](bool online) {
                                               answers.push_back(online);
                                               ConnectivityTest::CheckInternetConnection(
                                                   answers.Receiver<bool>());
                                             }});
  // Nothing runs between the call and this line, so both answers came inside it, the nested one
  // included.
  EXPECT_THAT(answers, ElementsAre(false, false));
}

}  // namespace
