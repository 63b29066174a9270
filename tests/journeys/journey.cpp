/*
 * Drives a pelmora-pilot child process through its pipes: each command goes out as one line and
 * blocks until one line comes back, so answers stay paired with their commands.
 */
#include "tests/journeys/journey.h"

#include <QCoreApplication>

namespace {
constexpr int kAnswerPatienceMs = 400'000;
}

PilotProcess::PilotProcess(const QString& installation, const QStringList& more_options) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("DISPLAY");
  process_.setProcessEnvironment(environment);
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process_.start(QCoreApplication::applicationDirPath() + "/pelmora-pilot",
                 QStringList{"--data", DataFolder::Path(installation)} + more_options);
}

PilotProcess::~PilotProcess() {
  if (killed_) return;
  process_.closeWriteChannel();
  process_.waitForFinished(kAnswerPatienceMs);
  EXPECT_EQ(process_.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(process_.exitCode(), 0) << "a view warned";
}

Json PilotProcess::Do(const QString& command) {
  process_.write(command.toUtf8() + '\n');
  // A wake-up may bring only part of a line, so the patience covers each wait, not the whole
  // answer.
  while (!process_.canReadLine()) {
    if (!process_.waitForReadyRead(kAnswerPatienceMs)) throw PilotError(command + ": no answer");
  }
  const QByteArray answer = process_.readLine().trimmed();
  if (!answer.startsWith("ok")) throw PilotError(command + ": " + answer);
  // Cuts off "ok"; what follows is parsed, and text that doesn't parse gives a null Json.
  return ParseJson(answer.mid(2)).value_or(Json());
}

void PilotProcess::Play(const QStringList& commands) {
  for (const QString& command : commands) Do(command);
}

std::optional<QString> PilotProcess::Text(const QString& name) {
  std::optional<QString> text;
  for (const Json& item : Do("see")) {
    // With several items of this name, the last one wins.
    if (item["name"] == ToJson(name)) text = FromJson<QString>(item["text"]);
  }
  return text;
}

void PilotProcess::Kill() {
  // Spares the destructor's exit checks, which a killed process would fail.
  killed_ = true;
  process_.kill();
  process_.waitForFinished();
}
