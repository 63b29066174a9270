/*
 * Picks the first Stage among the application's top-level windows and converts its grabbed frame
 * to RGB without alpha.
 */
#include "engine/view/screen_capture.h"

#include <QGuiApplication>

#include "engine/view/stage.h"

QImage ScreenCapture::Take() {
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    if (auto* stage = qobject_cast<Stage*>(window)) {
      return stage->grabWindow().convertToFormat(QImage::Format_RGB888);
    }
  }
  return {};
}
