/*
 * Sits in Qt's chain of message handlers and copies what views report, above debug and info, into
 * a locked list that Take hands over and empties.
 */
#include "engine/view/qml_warnings.h"

#include <mutex>

namespace {

std::mutex mutex;
QStringList warnings;
QtMessageHandler next_handler = nullptr;

bool ComesFromView(const QMessageLogContext& context, const QString& text) {
  return QString(context.file).endsWith(".qml") || text.contains(".qml") || text.contains("QML ") ||
         text.startsWith("QQml") || text.startsWith("QQuick");
}

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtDebugMsg && type != QtInfoMsg && ComesFromView(context, text)) {
    const std::lock_guard lock(mutex);
    warnings.append(text);
  }
  next_handler(type, context, text);
}

}  // namespace

void QmlWarnings::Watch() {
  // A second call must not install again: Handle would become its own next handler and recurse
  // without end.
  if (!next_handler) next_handler = qInstallMessageHandler(Handle);
}

QStringList QmlWarnings::Take() {
  const std::lock_guard lock(mutex);
  return std::exchange(warnings, {});
}
