/*
 * Gives backend tests a real server, a started client and a way to restart either on the same
 * data. The server starts in the constructor, StartBackend then waits for the client's dependency
 * check, and signing in needs both. Store, Stored and Admin speak to the server object itself, so
 * they bypass the client and need a running server.
 */
#include "tests/backend/backend_fixture.h"

#include <QThread>

#include "backend/firebase_auth_client.h"
#include "backend/firebase_manager.h"
#include "base/catalogue/catalogue.h"
#include "engine/files.h"
#include "kits/cloud/cloud_app.h"
#include "kits/reachability.h"

BackendTest::BackendTest() { StartServer(); }

void BackendTest::TearDown() {
  const QString client_log = Log().join('\n');
  const QString server_log = ReadFile(DataFolder::Path("server/requests.log")).value_or("");
  EXPECT_FALSE(client_log.contains("auth="));
  for (const QString& secret : secrets_) {
    EXPECT_FALSE(client_log.contains(secret)) << secret.toStdString();
    EXPECT_FALSE(server_log.contains(secret)) << secret.toStdString();
  }
  if (HasFailure()) std::cerr << client_log.right(4000).toStdString() << '\n';
  // Both are static and would carry over into the next test.
  Catalogue::Current.reset();
  Reachability::flight_mode = false;
}

void BackendTest::StartServer() {
  // address_ is empty the first time, which gives port 0. A later start asks for the port the
  // first one reported, so the client finds the server where it was.
  server_.emplace(server::Options{
      .dataFolder = DataFolder::Path("server").toStdString(),
      .port = address_.port(0),
      .now = [this] { return QDateTime::currentMSecsSinceEpoch() + server_clock_ahead_ms_; }});
  address_ = QString::fromStdString(server_->Address());
  CloudApp::Instance()->SetServer(address_);
}

void BackendTest::StartBackend() {
  Calls started;
  FirebaseManager::Instance()->CheckDependencies(started.Receiver(), {});
  ASSERT_TRUE(Await([&] { return started.count == 1; }));
}

void BackendTest::Relaunch() {
  for (Component* manager : std::vector(World::Persistent()->Children())) manager->Destroy();
  Engine::Step();
  CloudApp::Instance()->SetServer(address_);
  StartBackend();
}

void BackendTest::SignInAsGuest() {
  Calls signed_in;
  FirebaseAuthClient::Instance()->SignInAnonymously(signed_in.Receiver(), {});
  ASSERT_TRUE(Await([&] { return signed_in.count == 1; }));
  // The refresh token is read from the file, which must be written before success is reported.
  const Json kept = ParseJson(*ReadFile(DataFolder::Path("sign_in.json"))).value();
  secrets_ << Token() << FromJson<QString>(kept.at("refreshToken")).value();
}

QString BackendTest::Token() {
  Heard<QString> token;
  FirebaseAuthClient::Instance()->GetPlayerToken(token.Receiver(), {});
  return Await([&] { return !token.empty(); }) ? token[0] : QString();
}

QString BackendTest::Own(const QString& path) {
  return "Users-V2/" + FirebaseManager::CurrentUser()->uid + '/' + path;
}

Json BackendTest::Stored(const QString& path) { return ParseJson(Admin({"get", path})).value(); }

void BackendTest::Store(const QString& path, const QString& json) { Admin({"set", path, json}); }

QString BackendTest::Admin(const QStringList& command) {
  std::vector<std::string> words;
  for (const QString& word : command) words.push_back(word.toStdString());
  return QString::fromStdString(server_->Admin(words));
}

bool BackendTest::Await(const std::function<bool()>& condition) {
  // Sleeps one real millisecond after each failed check, and not at all when the condition already
  // holds.
  return RunUntil([&] { return condition() || (QThread::msleep(1), false); }, 120);
}

void BackendTest::Settle() {
  std::ignore = RunUntil([] { return QThread::msleep(2), false; }, 1);
}

// Adds the new lines to those taken before, so a test that reads the log takes nothing away from
// the search in TearDown.
const QStringList& BackendTest::Log() { return log_ << spy_.Take(); }

std::vector<Json> BackendTest::Journal(const QString& file_name) {
  std::vector<Json> entries;
  for (const QByteArray& line : ReadFile(DataFolder::Path(file_name)).value_or("").split('\n')) {
    if (line.isEmpty()) continue;
    entries.push_back(ParseJson(line).value());
    entries.back().erase("time");
  }
  return entries;
}
