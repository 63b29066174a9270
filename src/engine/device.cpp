/*
 * Fits the window to a canvas of constant area and passes the app's pausing, quitting and links on
 * to listeners.
 */
#include "engine/device.h"

#include <QQmlEngine>
#include <cmath>

namespace {
constexpr double kCanvasArea = 800 * 600;
}

Device& Device::Get() {
  static Device device;
  return device;
}

Device* Device::create(QQmlEngine*, QJSEngine*) {
  QQmlEngine::setObjectOwnership(&Get(), QQmlEngine::CppOwnership);
  return &Get();
}

void Device::Resize(QSizeF pixels, double pixel_ratio) {
  // An empty size would make the scale 0 and the division below meaningless.
  if (pixels.isEmpty()) return;
  // A window of 1600 x 1200 gives 2 pixels per unit and a canvas of 800 x 600.
  set_pixelsPerUnit(std::sqrt(pixels.width() * pixels.height() / kCanvasArea));
  set_screenPixelsPerUnit(pixelsPerUnit_ * pixel_ratio);
  set_canvas(pixels / pixelsPerUnit_);
}

void Device::SetLandscape(bool wanted) {
  if (wanted == landscape()) return;
  set_canvas(canvas_.transposed());
  emit turnRequested();
}

void Device::SetPaused(bool paused) {
  // Listeners hear only real changes, and already see the new state when called.
  if (std::exchange(paused_, paused) != paused) Paused.Raise(paused);
}

void Device::Quit() {
  if (!std::exchange(quitting_, true)) Quitting.Raise();
}

bool Device::OpenUrl(const QUrl& url) {
  if (!url.isValid() || !QStringList{"http", "https", "mailto"}.contains(url.scheme()))
    return false;
  UrlOpened.Raise(url);
  return true;
}
