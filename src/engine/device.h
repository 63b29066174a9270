#pragma once

#include <QtQml/qqml.h>

#include <QKeyCombination>
#include <QMarginsF>
#include <QPointF>
#include <QSizeF>
#include <QUrl>
#include <vector>

#include "engine/callback.h"
#include "engine/view_state.h"

// A finger on the screen, in units. `id` stays the same while the finger stays down.
struct TouchPoint {
  int id = 0;
  QPointF position;
  bool justDown = false;
};

// The phone that the window stands for. Views know it as `Device`.
class Device : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(bool landscape READ landscape NOTIFY canvasChanged)
  Q_PROPERTY(double safeTop READ safeTop NOTIFY safeAreaChanged)
  Q_PROPERTY(double safeBottom READ safeBottom NOTIFY safeAreaChanged)
  // In units: always the area of 800 x 600, at the window's shape.
  VIEW_STATE(QSizeF, canvas, 470, 1021)
  VIEW_STATE(double, pixelsPerUnit, 1)
  // The screen's own pixels per unit: more than pixelsPerUnit on a display of high density.
  VIEW_STATE(double, screenPixelsPerUnit, 1)
  // Insets in units. A window has none, but tests and the gallery can give it a notch.
  VIEW_STATE(QMarginsF, safeArea)

 public:
  static Device& Get();
  static Device* create(QQmlEngine*, QJSEngine*);

  bool landscape() const { return canvas_.width() > canvas_.height(); }
  double safeTop() const { return safeArea_.top(); }
  double safeBottom() const { return safeArea_.bottom(); }

  // `pixel_ratio` is the display's device pixels per pixel.
  void Resize(QSizeF pixels, double pixel_ratio = 1);
  // Turns the window on its side or upright again.
  void SetLandscape(bool wanted);

  bool IsPaused() const { return paused_; }
  // Going to the background and back. Losing the focus or being minimised is neither.
  void SetPaused(bool paused);

  // Ends the app after this frame.
  void Quit();
  bool IsQuitting() const { return quitting_; }

  // Hands an http, https or mailto address to whoever listens; false for any other.
  bool OpenUrl(const QUrl& url);

  static inline Event<> BackPressed;
  static inline Event<QKeyCombination> KeyPressed;
  // Every press, in units, before any item gets it.
  static inline Event<QPointF> Touched;
  // Each time fingers come down, move or lift: those still down. Empty once the last has lifted.
  static inline Event<const std::vector<TouchPoint>&> FingersChanged;
  static inline Event<bool> Paused;
  static inline Event<> Quitting;
  static inline Event<const QUrl&> UrlOpened;

 signals:
  void turnRequested();

 private:
  friend class Engine;
  Device() = default;

  bool paused_ = false;
  bool quitting_ = false;
};
