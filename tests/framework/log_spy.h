#pragma once

#include <QStringList>

// Collects what is logged while it lives, as "I:", "W:" or "C:" and the line.
class LogSpy {
 public:
  LogSpy() : previous_(qInstallMessageHandler(Record)) { lines_.clear(); }
  ~LogSpy() { qInstallMessageHandler(previous_); }

  QStringList Take() { return std::exchange(lines_, {}); }

 private:
  static void Record(QtMsgType type, const QMessageLogContext&, const QString& line) {
    lines_ << (type == QtInfoMsg ? "I:" : type == QtWarningMsg ? "W:" : "C:") + line;
  }

  static inline QStringList lines_;
  const QtMessageHandler previous_;
};
