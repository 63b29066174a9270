#pragma once

#include <stdexcept>

#include "engine/json.h"
#include "shell/application.h"

class LiveLoop;

// The processor time of the calling thread.
double ThreadMilliseconds();

// A command that could not be carried out. In a test, letting it fly fails the test with its text.
class PilotError : public std::runtime_error {
 public:
  explicit PilotError(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

// Plays the real app through real input events. Time moves only inside its commands, as fast as it
// can, and never ahead of a reply that is on its way. A name is an objectName, or "Outer/Inner";
// positions are in canvas units.
class Pilot {
 public:
  static constexpr double kDefaultWait = 30;

  // Call before the application object is made. Pictures are drawn by OpenGL when `use_display`
  // is set and there is one, else offscreen in software.
  static void PrepareProcess(bool use_display);

  // With a `speed` the clock runs freely instead, at that many times real time.
  explicit Pilot(const Options& options, double speed = 0);
  ~Pilot();

  Application& app() { return app_; }

  void Advance(double seconds);
  // `what` completes "timed out waiting for ...". Past its seconds, the wait still gives the
  // server three seconds of the wall's time to send news, in frames that take none of the game's.
  void Until(const std::function<bool()>& condition, const QString& what,
             double seconds = kDefaultWait);
  void Wait(const QString& name, double seconds = kDefaultWait);
  // Waits in the wall's time, frames going on meanwhile, for what works beside the game's clock, as
  // the web engine does in processes of its own. False once `seconds` have passed first.
  bool UntilOnTheWall(const std::function<bool()>& condition, double seconds);
  void Gone(const QString& name, double seconds = kDefaultWait);

  bool Sees(const QString& name);
  QString Text(const QString& name);
  QRectF Box(const QString& name);
  Json See();
  void Shot(const QString& file);

  // Why a tap on it would fail now: hidden, disabled or covered. Empty if it would not.
  QString WhyNotTappable(const QString& name);
  void Tap(const QString& name);
  void Tap(QPointF point);
  // Where the last tap went, and whether what took its press kept it until the release: what a
  // wait that gave up after a tap should be read with.
  const QString& LastTap() const { return last_tap_; }
  // Waits until it can be tapped and has stopped moving, then taps it.
  void WaitAndTap(const QString& name, double seconds = kDefaultWait);
  // A drag's length in time: short enough to fling a list on as a finger does.
  static constexpr double kDragSeconds = 0.2;
  void Drag(const QString& name, QPointF by, double seconds = kDragSeconds);
  void Drag(QPointF from, QPointF by, double seconds = kDragSeconds);
  void Wheel(QPointF point, int notches);
  void Type(const QString& text);
  void Key(QKeyCombination key);
  void Back();

  // The processor time that the pilot's own looking has taken on this thread so far: finding items
  // by name and where a tap would land, which a player does with their eyes.
  static double LookingMilliseconds();

  // Lets the pilot act between frames, as `autoplay` does. An empty function ends it.
  void SetBetweenFrames(std::function<void()> act) { between_frames_ = std::move(act); }

 private:
  void StepFrame();
  void AwaitPictures(const QString& what);
  QQuickItem& Require(const QString& name);
  std::optional<QPointF> TapPoint(QQuickItem& item);
  QPointF RequireTapPoint(const QString& name);
  void ScrollTo(const QString& name);
  void SendMouse(QEvent::Type type, QPointF point);

  Application app_;
  std::unique_ptr<LiveLoop> live_loop_;
  // Plays the mixer into nothing, as speakers would, for the voice chat's made-up voices.
  std::unique_ptr<class SilentSpeakers> speakers_;
  std::function<void()> between_frames_;
  bool acting_between_frames_ = false;
  QString last_tap_ = "there was no tap yet";
};

// Paints into a picture of the game's window the web page that the desktop's web host shows over
// it, in a window of its own that a grab of the game's window leaves out.
void WithWebPage(Pilot& pilot, QImage& picture);
