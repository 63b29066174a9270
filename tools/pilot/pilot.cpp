#include "tools/pilot/pilot.h"

#include <private/qquickwindow_p.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QPointer>
#include <QScopedValueRollback>
#include <atomic>
#include <ctime>
#include <thread>

#include "engine/audio/mixer.h"
#include "engine/main_queue.h"
#include "engine/sound.h"
#include "engine/view/qml_warnings.h"
#include "kits/ads/desktop_ads.h"
#include "kits/audio_ads/desktop_audio_ads.h"
#include "kits/webview/quick_web_view.h"
#include "minigames/webview/web_view_manager.h"
#include "shell/live_loop.h"
#include "tools/pilot/items.h"

namespace {

constexpr int kPressFrames = 2;
constexpr int kWheelNotch = 120;
constexpr int kPicturePatienceMs = 20'000;
constexpr int kPictureWaitMs = 10;

void ProcessEvents() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Drawing every frame would hold the stepped clock back by far more than the game's own work does.
class DrawOnlyForPictures : public QObject {
 public:
  explicit DrawOnlyForPictures(QQuickWindow& window) : QObject(&window) {
    // Rows, columns and lists otherwise place their items only just before a frame is drawn.
    Engine::FrameEnded.Subscribe(this,
                                 [&window] { QQuickWindowPrivate::get(&window)->polishItems(); });
  }

 private:
  bool eventFilter(QObject*, QEvent* event) override {
    return event->type() == QEvent::UpdateRequest && !ShowsWebPage();
  }
  // A web page's engine draws its next picture only once the window has taken the last one.
  static bool ShowsWebPage() {
    const WebViewManager* host = WebViewManager::Instance();
    return host && host->desktopView();
  }
};

// Pilots that share a display take its focus from each other as their windows show: a field would
// lose its focus halfway through typing, and an app whose last window lost the display's focus goes
// inactive, which cancels a press under way. A pilot's window keeps its own.
class KeepsItsFocus : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit KeepsItsFocus(QObject& window) : QObject(&window) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }

 private:
  bool eventFilter(QObject*, QEvent* event) override {
    return event->type() == QEvent::FocusOut || event->type() == QEvent::WindowDeactivate;
  }
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    constexpr quint8 kXFocusOut = 10;
    constexpr quint8 kXSentByAClient = 0x80;
    return type == "xcb_generic_event_t" &&
           (*static_cast<const quint8*>(message) & ~kXSentByAClient) == kXFocusOut;
  }
};

void Send(QWindow& window, QInputEvent&& event) {
  event.setTimestamp(quint64(Clock::RealTime() * 1000) + 1);
  QCoreApplication::sendEvent(&window, &event);
}

}  // namespace

void Pilot::PrepareProcess(bool use_display) {
  Stage::PrepareProcess();
  QmlWarnings::Watch();
  if (use_display && !qEnvironmentVariableIsEmpty("DISPLAY")) {
    // On a display the web games open in the desktop's web engine, as in the game.
    QuickWebView::Prepare();
    return;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
}

// The pilot's sound goes nowhere, and nothing renders the mixer. A window that speaks with a
// made-up voice plays what it hears into nothing at the pace of a device, since a voice that is
// not played is not heard to speak.
class SilentSpeakers {
 public:
  SilentSpeakers()
      : thread_([this] {
          std::vector<float> out(480);
          auto next = std::chrono::steady_clock::now();
          while (running_) {
            Sound::DeviceMixer().Render(out, 48000);
            next += std::chrono::milliseconds(10);
            std::this_thread::sleep_until(next);
          }
        }) {}
  ~SilentSpeakers() {
    running_ = false;
    thread_.join();
  }

 private:
  std::atomic<bool> running_ = true;
  std::thread thread_;
};

Pilot::Pilot(const Options& options, double speed) : app_(options) {
  if (options.voice_sample) speakers_ = std::make_unique<SilentSpeakers>();
  // Adverts would stand in the way of every journey that is not about them.
  DesktopAds::script = {.fills = false, .asksConsent = false};
  DesktopAudioAds::script = {.fills = {}};
  app_.stage().installEventFilter(new DrawOnlyForPictures(app_.stage()));
  app_.stage().installEventFilter(new KeepsItsFocus(app_.stage()));
  app_.stage().show();
  app_.stage().requestActivate();
  if (speed > 0) live_loop_ = std::make_unique<LiveLoop>(speed);
  ProcessEvents();
}

Pilot::~Pilot() = default;

namespace {

double looked_milliseconds = 0;
int looking_depth = 0;

// Adds the time until it goes to the pilot's looking, once however deeply nested.
class Looking {
 public:
  Looking() : from_(looking_depth++ == 0 ? ThreadMilliseconds() : 0) {}
  ~Looking() {
    if (--looking_depth == 0) looked_milliseconds += ThreadMilliseconds() - from_;
  }
  Looking(const Looking&) = delete;
  Looking& operator=(const Looking&) = delete;

 private:
  double from_;
};

}  // namespace

double ThreadMilliseconds() {
  timespec used{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
  return double(used.tv_sec) * 1e3 + double(used.tv_nsec) * 1e-6;
}

double Pilot::LookingMilliseconds() { return looked_milliseconds; }

void Pilot::StepFrame() {
  if (live_loop_) {
    // A still screen would otherwise let the loop rest for good.
    Engine::Wake();
    for (const qint64 frame = Clock::Frame(); Clock::Frame() == frame;) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
  } else {
    InFlight::AwaitAll();
    Engine::Step();
  }
  ProcessEvents();
  if (between_frames_ && !acting_between_frames_) {
    const QScopedValueRollback acting(acting_between_frames_, true);
    const auto act = between_frames_;  // It may replace itself.
    act();
  }
}

void Pilot::Advance(double seconds) {
  const double end = Clock::RealTime() + seconds - Clock::kFrame / 2;
  while (Clock::RealTime() < end) StepFrame();
}

void Pilot::Until(const std::function<bool()>& condition, const QString& what, double seconds) {
  const double end = Clock::RealTime() + seconds;
  while (!condition()) {
    if (Clock::RealTime() >= end) {
      // The live loop's clock keeps to the wall's; a stepped one gives the server's news its time.
      if (live_loop_ || !InFlight::AwaitNews(condition)) {
        throw PilotError("timed out waiting for " + what);
      }
      return;
    }
    StepFrame();
  }
}

bool Pilot::UntilOnTheWall(const std::function<bool()>& condition, double seconds) {
  QElapsedTimer wall;
  wall.start();
  while (!condition()) {
    if (wall.elapsed() > seconds * 1000) return false;
    StepFrame();
    if (!live_loop_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

void Pilot::Wait(const QString& name, double seconds) {
  Until([&] { return Sees(name); }, name, seconds);
}

void Pilot::Gone(const QString& name, double seconds) {
  Until([&] { return !Sees(name); }, name + " to go", seconds);
}

bool Pilot::Sees(const QString& name) {
  const Looking looking;
  return items::Find(*app_.stage().canvas(), name);
}

QQuickItem& Pilot::Require(const QString& name) {
  const Looking looking;
  QQuickItem* item = items::Find(*app_.stage().canvas(), name);
  if (!item) throw PilotError(name + " is not visible");
  return *item;
}

QString Pilot::Text(const QString& name) {
  const Looking looking;
  return items::Text(Require(name));
}

QRectF Pilot::Box(const QString& name) {
  const Looking looking;
  return items::VisibleBox(Require(name), *app_.stage().canvas());
}

Json Pilot::See() {
  const Looking looking;
  QQuickItem& canvas = *app_.stage().canvas();
  Json seen = Json::array();
  for (const QQuickItem* item : items::Named(canvas)) {
    const QRect box = items::VisibleBox(*item, canvas).toRect();
    seen.push_back({{"name", ToJson(item->objectName())},
                    {"text", ToJson(items::Text(*item))},
                    {"box", {box.x(), box.y(), box.width(), box.height()}},
                    {"enabled", item->isEnabled()}});
  }
  return seen;
}

// Large pictures are decoded off the main thread, in real time, while the scene stands still. A
// picture that comes in moves what lies around it, so nothing is shot or tapped before they are.
void Pilot::AwaitPictures(const QString& what) {
  const auto loading = [this] {
    const Looking looking;
    return items::PicturesLoading(*app_.stage().canvas());
  };
  for (const QDeadlineTimer patience(kPicturePatienceMs); loading();) {
    if (patience.hasExpired()) throw PilotError("the pictures did not load for " + what);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, kPictureWaitMs);
  }
}

void Pilot::Shot(const QString& file) {
  AwaitPictures(file);
  QImage picture = app_.stage().grabWindow();
  WithWebPage(*this, picture);
  if (!picture.save(file, "PNG")) throw PilotError("cannot write " + file);
}

// The middle if it is free; a card in a fan, say, shows only its edge.
std::optional<QPointF> Pilot::TapPoint(QQuickItem& item) {
  const Looking looking;
  QQuickItem& canvas = *app_.stage().canvas();
  const QRectF box = items::VisibleBox(item, canvas);
  for (const double down : {0.5, 0.25, 0.75, 0.05, 0.95}) {
    for (const double across : {0.5, 0.25, 0.75, 0.05, 0.95}) {
      const QPointF point = box.topLeft() + QPointF(box.width() * across, box.height() * down);
      if (items::Reaches(items::TapTarget(canvas, point), item)) return point;
    }
  }
  return std::nullopt;
}

QString Pilot::WhyNotTappable(const QString& name) {
  const Looking looking;
  QQuickItem& canvas = *app_.stage().canvas();
  QQuickItem* item = items::Find(canvas, name);
  if (!item) return name + " is not visible";
  if (!item->isEnabled()) return name + " is disabled";
  if (TapPoint(*item)) return {};
  const QQuickItem* cover = items::TapTarget(canvas, Box(name).center());
  return name + (cover ? " is covered by " + items::Path(*cover) : " takes no taps");
}

QPointF Pilot::RequireTapPoint(const QString& name) {
  AwaitPictures(name);
  if (const QString reason = WhyNotTappable(name); !reason.isEmpty()) throw PilotError(reason);
  return *TapPoint(Require(name));
}

void Pilot::SendMouse(QEvent::Type type, QPointF point) {
  Stage& stage = app_.stage();
  const QPointF pixel = stage.canvas()->mapToScene(point);
  Send(stage, QMouseEvent(type, pixel, pixel, stage.mapToGlobal(pixel),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {}));
}

void Pilot::Tap(const QString& name) {
  ScrollTo(name);
  Tap(RequireTapPoint(name));
}

// Only what cannot be tapped where it is is scrolled to.
void Pilot::ScrollTo(const QString& name) {
  if (!WhyNotTappable(name).isEmpty() && items::ScrollIntoView(*app_.stage().canvas(), name)) {
    Advance(kPressFrames * Clock::kFrame);
  }
}

namespace {

// The item and the nearest named one that holds it, as a wait that gives up tells them.
QString Describe(const QQuickItem* item) {
  if (!item) return "nothing";
  QString named;
  for (const QQuickItem* holder = item; holder && named.isEmpty(); holder = holder->parentItem())
    named = holder->objectName();
  return QString(item->metaObject()->className()) + " in " + (named.isEmpty() ? "?" : named);
}

}  // namespace

void Pilot::Tap(QPointF point) {
  Stage& stage = app_.stage();
  SendMouse(QEvent::MouseButtonPress, point);
  const QPointer<QQuickItem> took = stage.mouseGrabberItem();
  last_tap_ = QString::asprintf("the last tap, at %.0f,%.0f, went to ", point.x(), point.y()) +
              Describe(took);
  Advance(kPressFrames * Clock::kFrame);
  if (const QQuickItem* held = stage.mouseGrabberItem(); held != took) {
    last_tap_ += ", which lost it to " + Describe(held) + " before the release";
    if (!took)
      last_tap_ += ", as it went";
    else if (!took->isVisible())
      last_tap_ += ", as it was hidden";
    else if (!took->isEnabled())
      last_tap_ += ", as it was turned off";
  }
  SendMouse(QEvent::MouseButtonRelease, point);
  Advance(kPressFrames * Clock::kFrame);
}

void Pilot::WaitAndTap(const QString& name, double seconds) {
  QRectF last_box;
  const double end = Clock::RealTime() + seconds;
  for (; Clock::RealTime() < end; Advance(kPressFrames * Clock::kFrame)) {
    AwaitPictures(name);
    ScrollTo(name);
    const QRectF box = WhyNotTappable(name).isEmpty() ? Box(name) : QRectF();
    const QPointF moved = box.center() - std::exchange(last_box, box).center();
    if (!box.isEmpty() && moved.manhattanLength() < 1) break;
  }
  Tap(name);
}

void Pilot::Drag(const QString& name, QPointF by, double seconds) {
  Drag(RequireTapPoint(name), by, seconds);
}

void Pilot::Drag(QPointF from, QPointF by, double seconds) {
  const int moves = std::max(1, qRound(seconds / Clock::kFrame));
  SendMouse(QEvent::MouseButtonPress, from);
  for (int move = 1; move <= moves; ++move) {
    StepFrame();
    SendMouse(QEvent::MouseMove, from + by * move / moves);
  }
  StepFrame();
  SendMouse(QEvent::MouseButtonRelease, from + by);
  Advance(kPressFrames * Clock::kFrame);
}

void Pilot::Wheel(QPointF point, int notches) {
  Stage& stage = app_.stage();
  const QPointF pixel = stage.canvas()->mapToScene(point);
  Send(stage, QWheelEvent(pixel, stage.mapToGlobal(pixel), {}, {0, notches * kWheelNotch}, {}, {},
                          Qt::NoScrollPhase, false));
  StepFrame();
}

void Pilot::Type(const QString& text) {
  const QQuickItem* field = app_.stage().activeFocusItem();
  if (!field || !(field->flags() & QQuickItem::ItemAcceptsInputMethod)) {
    throw PilotError("no text field has the focus");
  }
  for (const char32_t letter : text.toStdU32String()) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      Send(app_.stage(), QKeyEvent(type, Qt::Key_unknown, {}, QString::fromUcs4(&letter, 1)));
    }
  }
  StepFrame();
}

void Pilot::Key(QKeyCombination key) {
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    Send(app_.stage(), QKeyEvent(type, key.key(), key.keyboardModifiers()));
  }
  Advance(kPressFrames * Clock::kFrame);
}

void Pilot::Back() { Key(Qt::Key_Escape); }
