/*
 * Drives a child process by writing one command per line to its standard input and reading one
 * reply line from its standard output. A reply does not name its command, so every Send needs its
 * own Answer, in order; the remembered last command only labels errors.
 */
#include "tools/pilot/remote_pilot.h"

#include <QCoreApplication>

namespace {
constexpr int kAnswerPatienceMs = 400'000;
}

RemotePilot::RemotePilot(const QStringList& options, const QString& log_file) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("DISPLAY");
  process_.setProcessEnvironment(environment);
  if (log_file.isEmpty()) {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  } else {
    process_.setStandardErrorFile(log_file, QIODevice::Append);
  }
  process_.start(QCoreApplication::applicationDirPath() + "/pelmora-pilot", options);
}

void RemotePilot::Send(const QString& command) {
  last_command_ = command;
  process_.write(command.toUtf8() + '\n');
  process_.waitForBytesWritten();
}

Json RemotePilot::Answer() {
  // A read may bring only part of a line, so the wait repeats until a whole one is there; the time
  // limit applies to each wait, not to their sum.
  while (!process_.canReadLine()) {
    if (!process_.waitForReadyRead(kAnswerPatienceMs))
      throw PilotError(last_command_ + ": no answer");
  }
  const QByteArray answer = process_.readLine().trimmed();
  if (!answer.startsWith("ok")) throw PilotError(last_command_ + ": " + answer);
  // Text after "ok" that does not parse gives null instead of an error.
  return ParseJson(answer.mid(2)).value_or(Json());
}

Json RemotePilot::Do(const QString& command) {
  Send(command);
  return Answer();
}

void RemotePilot::Play(const QStringList& commands) {
  for (const QString& command : commands) Do(command);
}

std::optional<QString> RemotePilot::Text(const QString& name) {
  std::optional<QString> text;
  for (const Json& item : Do("see")) {
    if (item["name"] == ToJson(name)) text = FromJson<QString>(item["text"]);
  }
  return text;
}

bool RemotePilot::Quit() {
  // A killed process has no normal exit to judge, so a deliberate kill counts as success.
  if (killed_) return true;
  process_.closeWriteChannel();
  process_.waitForFinished(kAnswerPatienceMs);
  return !IsRunning() && process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
}

void RemotePilot::Kill() {
  if (!IsRunning()) return;
  // Set only when the process was still running, so Quit still reports an earlier crash.
  killed_ = true;
  process_.kill();
  process_.waitForFinished();
}
