/*
 * Starts a server in the test's data folder, signs in an anonymous user and writes a small profile
 * for it through the database address. Tests then make calls, collect callbacks with Outcome() and
 * read the logged requests with TakeRequests(). SetUp() discards its own requests at the end, so a
 * test starts with none pending.
 */
#include "tests/cloud/cloud_fixture.h"

#include "backend/firebase_manager.h"
#include "engine/files.h"
#include "framework/library/game_version.h"
#include "kits/cloud/auth_kit.h"
#include "kits/cloud/cloud_app.h"
#include "server/net/fetch.h"

void CloudTest::SetUp() {
  VL_GameVersion::Initialize();
  server_.emplace(server::Options{.dataFolder = DataFolder::Path("server").toStdString()});
  CloudApp::Instance()->SetServer(QUrl(QString::fromStdString(server_->Address())));
  FirebaseManager::Instance()->CheckDependencies(done, failed);
  ASSERT_EQ(Outcome(), "done");
  AuthKit* auth = CloudApp::Instance()->auth;
  auth->SignInAnonymously(done);
  Outcome();
  ASSERT_TRUE(auth->CurrentUser());
  uid_ = auth->CurrentUser()->uid;

  QString token;
  auth->FetchToken(false, {AppOwner(), [&](const KitResult<QString>& got) { token = got.value; }});
  ASSERT_TRUE(RunUntil([&] { return !token.isEmpty(); }));
  const QString node = "/db/Users-V2/" + uid_ + ".json?auth=" + token;
  ASSERT_EQ(server::Fetch(server_->Address(), "PUT", node.toStdString(), R"({"New": 1})").status,
            200);
  TakeRequests();
}

void CloudTest::Script(const QString& function, int status, const QString& body) {
  server_->Admin({"fail", function.toStdString(), std::to_string(status), body.toStdString()});
}

QString CloudTest::Outcome() {
  constexpr double kSettleSeconds = 0.2;
  // A call may rightly end without a callback, so running out of the one second is not an error.
  std::ignore = RunUntil([this] { return !calls_.isEmpty(); }, 1);
  RunFor(kSettleSeconds);
  return std::exchange(calls_, {}).join(", ");
}

std::vector<Json> CloudTest::TakeRequests() {
  const QByteArray log = ReadFile(DataFolder::Path("server/requests.log")).value();
  std::vector<Json> requests;
  // The exchange moves requestsTaken_ to the end of the log, while its old value marks where the
  // new lines start.
  for (const QByteArray& line : log.mid(std::exchange(requestsTaken_, log.size())).split('\n')) {
    if (const auto request = ParseJson(line)) requests.push_back(*request);
  }
  return requests;
}
