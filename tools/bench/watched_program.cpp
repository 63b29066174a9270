/*
 * Starts a program with Qt's render loop log switched on and counts frames by reading that log.
 * ReadFrames uses up the lines it counts, so MillisecondsToFirstFrame has to be called before
 * FramesDuring to mean the first frame. Processor time and memory come from /proc, while the
 * process is there.
 */
#include "tools/bench/watched_program.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include "engine/files.h"

namespace {
constexpr int kStartPatienceMs = 30'000;
}

WatchedProgram::WatchedProgram(const QString& name, const QStringList& arguments) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true");
  process_.setProcessEnvironment(environment);
  // Qt's log goes to standard error, while the lines are read from standard output.
  process_.setProcessChannelMode(QProcess::MergedChannels);
  since_start_.start();
  process_.start(QCoreApplication::applicationDirPath() + '/' + name, arguments);
}

WatchedProgram::~WatchedProgram() {
  process_.kill();
  process_.waitForFinished();
}

int WatchedProgram::ReadFrames(int wait_ms) {
  // Stops the bench too, as a program that had ended would otherwise pass for one that draws
  // nothing.
  if (process_.state() == QProcess::NotRunning) qFatal("%s ended", qPrintable(process_.program()));
  process_.waitForReadyRead(wait_ms);
  // Only whole lines are taken; a line that has come in part waits for the next call.
  int frames = 0;
  while (process_.canReadLine()) frames += process_.readLine().contains("frame rendered in");
  return frames;
}

double WatchedProgram::MillisecondsToFirstFrame() {
  while (ReadFrames(kStartPatienceMs) == 0) {
    if (since_start_.hasExpired(kStartPatienceMs)) qFatal("No frame was drawn");
  }
  return since_start_.nsecsElapsed() * 1e-6;
}

int WatchedProgram::FramesDuring(double seconds) {
  int frames = 0;
  for (const QDeadlineTimer end(qint64(seconds * 1000)); !end.hasExpired();) {
    frames += ReadFrames(int(end.remainingTime()));
  }
  return frames;
}

double WatchedProgram::CpuSeconds() const {
  const QDir threads(QString("/proc/%1/task").arg(process_.processId()));
  double nanoseconds = 0;
  for (const QString& thread : threads.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    // The first field is the thread's nanoseconds on the processor; a file that can't be read adds
    // 0.
    const QByteArray statistics = ReadFile(threads.filePath(thread + "/schedstat")).value_or("");
    nanoseconds += statistics.split(' ').first().toDouble();
  }
  return nanoseconds * 1e-9;
}

double WatchedProgram::PeakMegabytes() const {
  return PeakMegabytesOf(QString::number(process_.processId()));
}

double PeakMegabytesOf(const QString& process_id) {
  const QString status = ReadFile("/proc/" + process_id + "/status").value_or("");
  // The figure is in kB, so 524288 gives 512; without a match the result is 0.
  return QRegularExpression(R"(VmHWM:\s*(\d+))").match(status).captured(1).toDouble() / 1024;
}
