/*
 * Plays one seeded trial: the journey runs up to a chosen step, that step is sent, and after a
 * delay the victim is killed. Whatever died is started again on the same folders. The busy
 * player's writes are then checked, and a new client must reach the menu as the same player. A
 * failure leaves `Run` as an exception.
 */
#include "tools/crash/crash_trial.h"

#include <QCoreApplication>
#include <QThread>
#include <random>

#include "server/server.h"

namespace {

const QString kName = "Sami";
const QString kStartNaming = "press NameInputField";
const QString kAcceptName = "press AcceptButton";
const QStringList kJourney = {"wait GuestLogin", "press GuestLogin",      kStartNaming,
                              "type " + kName,   "press NextButton",      kAcceptName,
                              "gone LoginLogo",  "gone BackgroundHolder", "lobby competitive",
                              "press Tier0",     "press ContinueButton",  "advance 20"};

constexpr int kLongestDelayMs = 400;
// What the busy player must have had acknowledged before the kill, for the trial to mean anything.
constexpr int kFewestWrites = 12;
constexpr int kSecondsToMenu = 90;

}  // namespace

CrashTrial::CrashTrial(int seed, QString folder)
    : folder_(std::move(folder)), victim_(static_cast<Victim>(seed % 3)) {
  // The seed alone fixes victim, step and delay, so a trial can be repeated. With 12 steps in the
  // journey, a client's trial draws from 0 to 11 and the others from -1 to 11, because no client
  // runs yet during the server's start.
  std::mt19937 random(seed);
  const int earliest = victim_ == Victim::Client ? 0 : -1;
  step_ = earliest + random() % (kJourney.size() - earliest);
  delay_ms_ = random() % kLongestDelayMs;
}

CrashTrial::~CrashTrial() { KillServer(); }

// An index of -1 lies outside the list, so `value` falls back to the text about the server's
// start.
QString CrashTrial::Moment() const {
  const QStringList victims = {"client", "server", "both"};
  return QString("%1, %2 ms into \"%3\"")
      .arg(victims[static_cast<int>(victim_)])
      .arg(delay_ms_)
      .arg(kJourney.value(step_, "the server's start"));
}

void CrashTrial::Run() {
  StartServer();
  if (step_ >= 0) {
    PlayUntilKilled();
  } else {
    // The server's address is not awaited here, so the kill can fall before it is ready. No busy
    // player exists on this path.
    QThread::msleep(delay_ms_);
    KillServer();
  }

  // Where only the client was killed, the first server goes on and its address stays valid.
  if (server_.state() == QProcess::NotRunning) {
    StartServer();
    AwaitServer();
  }
  if (busy_) busy_->RequireNothingLost(address_.toStdString(), (folder_ + "/server").toStdString());
  StartClient();
  FindWayToMenu();
  RequireSamePlayer();
  if (!client_->Quit()) throw PilotError("the next launch crashed, or a view warned");
}

void CrashTrial::StartServer() {
  server_.setStandardErrorFile(folder_ + "/server.log", QIODevice::Append);
  server_.start(QCoreApplication::applicationDirPath() + "/pelmora-server",
                {"--data", folder_ + "/server"});
  server_.waitForStarted();
}

void CrashTrial::AwaitServer() {
  // The first line on standard output is the address. The wait has no time limit, but it fails
  // once the process has ended.
  while (!server_.canReadLine()) {
    if (!server_.waitForReadyRead(-1)) throw PilotError("the server does not start");
  }
  address_ = server_.readLine().trimmed();
}

void CrashTrial::KillServer() {
  server_.kill();
  server_.waitForFinished();
}

void CrashTrial::StartClient() {
  // `emplace` destroys the former client before it launches another on the same folder.
  client_.emplace(QStringList{"--data", folder_ + "/client", "--server", address_},
                  folder_ + "/client.log");
}

void CrashTrial::PlayUntilKilled() {
  AwaitServer();
  StartClient();
  // Plays the steps before the chosen one; for step 0 that is none.
  client_->Play(kJourney.first(step_));
  // Only past "press NameInputField", which is step 2, is the uid noted. Up to there it stays
  // empty, and `RequireSamePlayer` skips the comparison of accounts.
  if (step_ > kJourney.indexOf(kStartNaming)) uid_ = client_->Do("room")["uid"];

  busy_.emplace(address_.toStdString());
  busy_->AwaitAcknowledged(kFewestWrites);
  // Sent without waiting for its answer, so that the kill can fall while the step is being carried
  // out.
  client_->Send(kJourney[step_]);
  QThread::msleep(delay_ms_);
  if (victim_ != Victim::Server) client_->Kill();
  if (victim_ != Victim::Client) KillServer();
  busy_->Stop();
  if (!client_->IsRunning()) return;

  // The client outlives its server: the step may fail, but the app must not.
  try {
    client_->Answer();
  } catch (const PilotError&) {
  }
  client_->Do("advance 5");
  if (!client_->Quit()) throw PilotError("the client crashed, or a view warned");
}

// Does whatever of signing in is still asked for.
void CrashTrial::FindWayToMenu() {
  for (int second = 0; second < kSecondsToMenu; ++second) {
    client_->Do("advance 1");
    // Both must hold in the same pass; until then each pass moves the app on by a second, 90 times
    // at most.
    if (Succeeds("gone BackgroundHolder 0") && Succeeds("lobby competitive")) return;
    if (Succeeds("tap NameInputField")) {
      client_->Play({"type " + kName, "press NextButton", kAcceptName, "gone LoginLogo"});
    } else {
      Succeeds("tap GuestLogin");
    }
  }
  throw PilotError("the next launch does not reach the menu");
}

bool CrashTrial::Succeeds(const QString& command) {
  try {
    client_->Do(command);
    return true;
  } catch (const PilotError&) {
    // A refused command is an answer of no, but a client that has died must end the trial.
    if (!client_->IsRunning()) throw;
    return false;
  }
}

void CrashTrial::RequireSamePlayer() {
  const std::string uid = client_->Do("room")["uid"];
  if (!uid_.empty() && uid != uid_) throw PilotError("the guest's account was lost");
  const std::string name =
      server::RemoteAdmin((folder_ + "/server").toStdString(),
                          {"get", "Users-V2/" + uid + "/ProfileData/MiniProfile/DisplayName"});
  if (!QString::fromStdString(name).contains(kName)) throw PilotError("the name was lost");
}
