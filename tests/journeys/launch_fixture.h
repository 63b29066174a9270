#pragma once

#include <QThread>

#include "engine/clock.h"
#include "engine/main_queue.h"
#include "framework/panels/over_scenes_element.h"
#include "framework/text/language.h"
#include "server/server.h"
#include "tests/journeys/gateway.h"
#include "tests/journeys/journey.h"
#include "tools/pilot/signed_in.h"

// An installation whose way to a real server leads through a gateway.
class LaunchJourney : public testing::Test {
 protected:
  void TearDown() override {
    if (HasFailure()) std::cout << FileText("game.log").toStdString();
  }

  // Off for a journey through the start-up's own popups.
  bool passBySeason = true;
  bool passByDailyBox = true;

  Pilot& Launch() {
    pilot.emplace(TestOptions(network.Address())).app().Launch();
    if (clockShiftMs != 0) Clock::SetUnixMs(Clock::UnixMs() + clockShiftMs);
    Language::Set(Language::English);
    // The seeded season would tell of itself, or offer its pass, on the first menu, and a menu
    // past midnight the next day's box: journeys of their own, which others need not step around.
    if (passBySeason) PassBySeasonPopups("season_1");
    if (passByDailyBox) PassByDailyBox();
    return *pilot;
  }

  // Before `Launch`: this device and the server start at that time of the wall's day, for a
  // journey whose popups go by the date.
  void StartAt(QTime time) {
    const QDateTime now = QDateTime::currentDateTime();
    clockShiftMs = now.msecsTo(QDateTime(now.date(), time));
  }

  // A launch of the same installation in a process that has ended by the time this returns.
  void LaunchEarlier() {
    PilotProcess(".", {"--server", server.Address().c_str()}).Do("advance 8");
    QFile::remove(DataFolder::Path("analytics.jsonl"));
  }

  // Waits for what no request announces, such as a pushed change, which the stepped clock would
  // otherwise run ahead of.
  void Hear(const std::function<bool()>& condition, const QString& what) {
    pilot->Until(
        [&] {
          QThread::msleep(2);
          return condition();
        },
        what);
  }

  void ReachSignIn() {
    Hear([] { return FileText("analytics.jsonl").contains("\"LoginScreen\""); },
         "the sign-in buttons");
    pilot->Advance(1);
    EXPECT_FALSE(OverScenesElement::Instance()->shown());
    EXPECT_FALSE(pilot->Sees("OfflineHolder"));
  }

  // Requests that the gateway keeps back are not waited for in wall time.
  static void ExpectHangs() { InFlight::patience_seconds = 1; }

  static QString FileText(const QString& name) {
    return ReadFile(DataFolder::Path(name)).value_or(QByteArray());
  }

  Json Stored(const QString& path) {
    return ParseJson(QString::fromStdString(server.Admin({"get", path.toStdString()}))).value();
  }
  // The node of the one player who has played here, beside the seeded made-up ones and the
  // administrator, whose ids all begin with "pelmora-".
  std::string PlayedNode() {
    const Json players = Stored("Users-V2");
    for (const auto& [uid, profile] : players.items()) {
      if (!uid.starts_with("pelmora-")) return "Users-V2/" + uid;
    }
    return {};
  }

  // How far the server's date runs ahead of the system's, for a journey over several days.
  std::atomic<qint64> serverDaysAhead = 0;
  std::atomic<qint64> clockShiftMs = 0;
  server::Server server{{.dataFolder = DataFolder::Path("host").toStdString(), .now = [this] {
                           return QDateTime::currentMSecsSinceEpoch() + clockShiftMs +
                                  serverDaysAhead * 86'400'000LL;
                         }}};
  Gateway network{QUrl(server.Address().c_str())};
  std::optional<Pilot> pilot;
};
