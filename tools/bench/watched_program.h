#pragma once

#include <QElapsedTimer>
#include <QProcess>

// A program from build/bin, watched from outside: Qt reports each frame that it draws, and the
// system its time and memory.
class WatchedProgram {
 public:
  WatchedProgram(const QString& name, const QStringList& arguments = {});
  ~WatchedProgram();

  static QString BareWindow() { return "pelmora-bare-window"; }

  double MillisecondsToFirstFrame();
  // Waits, and returns how many frames were drawn meanwhile.
  int FramesDuring(double seconds);
  double CpuSeconds() const;
  double PeakMegabytes() const;
  qint64 ProcessId() const { return process_.processId(); }

 private:
  int ReadFrames(int wait_ms);

  QElapsedTimer since_start_;
  QProcess process_;
};

// The most memory that a process has held. "self" is this one.
double PeakMegabytesOf(const QString& process_id);
