#include "engine/view/stage.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <QtCore/private/qabstractanimation_p.h>
#include <QtGui/private/qrhi_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickpixmapcache_p.h>
#include <QtQuick/private/qquickwindow_p.h>
#include <QtQuick/private/qsgrenderer_p.h>

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQmlComponent>
#include <QQmlIncubator>
#include <QQmlProperty>
#include <QQuickItem>
#include <QSGRendererInterface>
#include <QTouchEvent>
#include <ranges>

#include "engine/clock.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/routine.h"
#include "engine/view/art_textures.h"
#include "engine/view/given_back.h"

// How long each view took to make, for finding what a screen's first opening spends.
Q_LOGGING_CATEGORY(ViewLog, "pelmora.views", QtWarningMsg)

namespace {

constexpr double kDepthPerLayer = 1e7;
constexpr QColor kBackdrop(0x1c, 0x0a, 0x1a);
constexpr int kLargeBlock = 128 * 1024;
// The share of a frame that views made over frames may take.
constexpr int kViewMillisecondsPerFrame = 8;

QHash<QString, QUrl> FindViewFiles() {
  QHash<QString, QUrl> files;
  QDirIterator found(":/qt/qml/Pelmora", {"*View.qml"}, QDir::Files, QDirIterator::Subdirectories);
  while (found.hasNext()) {
    const QFileInfo file = found.nextFileInfo();
    files.insert(file.baseName(), QUrl("qrc" + file.filePath()));
  }
  return files;
}

// While only pauses and timers run, Qt would wait for them on the system's clock instead.
class EndlessAnimation : public QAbstractAnimation {
  int duration() const override { return -1; }
  void updateCurrentTime(int) override {}
};

}  // namespace

class Stage::AnimationClock : public QAnimationDriver {
 public:
  AnimationClock() {
    install();
    keep_ticking_.start();
  }
  ~AnimationClock() override {
    keep_ticking_.stop();
    uninstall();
  }

  qint64 elapsed() const override { return qRound64((Clock::RealTime() - started_at_) * 1000); }

  // Besides the one that keeps the clock ticking.
  static bool AnyRunning() { return QUnifiedTimer::instance()->runningAnimationCount() > 1; }

 private:
  void start() override {
    started_at_ = Clock::RealTime();
    QAnimationDriver::start();
  }

  double started_at_ = 0;
  EndlessAnimation keep_ticking_;
};

// A view made over frames. It stays off the canvas, and so undrawn, until it is whole.
class Stage::ViewInMaking : public QQmlIncubator {
 public:
  ViewInMaking(QQmlEngine& qml, Screen& screen, const QUrl& file, QSizeF size, bool ahead)
      : QQmlIncubator(Asynchronous),
        screen(&screen),
        ahead(ahead),
        component(&qml, file),
        size_(size) {
    setInitialProperties({{"self", QVariant::fromValue(&screen)}});
    making_.start();
  }
  // Qt would only free an unfinished view later, while its bindings still follow what goes now.
  // So would a finished one that its screen never took.
  ~ViewInMaking() override {
    if (isLoading()) {
      clear();
      delete view_;
    } else if (!taken_) {
      delete object();
    }
  }

  QObject* Take() {
    taken_ = true;
    return object();
  }

  double Milliseconds() const { return double(making_.nsecsElapsed()) * 1e-6; }

  const QPointer<Screen> screen;
  // Made while its screen is hidden; it doesn't count among the views coming.
  const bool ahead;
  QQmlComponent component;

 protected:
  void setInitialState(QObject* view) override {
    view_ = view;
    if (auto* item = qobject_cast<QQuickItem*>(view)) item->setSize(size_);
  }

 private:
  QPointer<QObject> view_;
  bool taken_ = false;
  QSizeF size_;
  QElapsedTimer making_;
};

void Stage::PrepareProcess() {
  // The threaded loop would install an animation clock of its own.
  qputenv("QSG_RENDER_LOOP", "basic");
#ifdef __GLIBC__
  // Pictures pass through large blocks that live for a frame or a screen. Mapped on their own, they
  // go back to the system when freed instead of leaving holes in the heap that it keeps.
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

Stage::Stage(QSize size)
    : canvas_(new QQuickItem(contentItem())),
      view_files_(FindViewFiles()),
      animation_clock_(std::make_unique<AnimationClock>()) {
  qml_.addImportPath("qrc:/qt/qml");
  qml_.addImageProvider(ArtTextures::Scheme(), new ArtTextures);
  qml_.setIncubationController(&incubation_);
  Screen::drop_view_in_making = [](Screen& screen) {
    if (current_) current_->DropViewInMaking(screen);
  };
  current_ = this;
  canvas_->setTransformOrigin(QQuickItem::TopLeft);
  setColor(kBackdrop);
  setMinimumSize({240, 240});
  resize(size);
  FitCanvas();
  connect(this, &QQuickWindow::sceneGraphInitialized, this, &Stage::NoteRasteriser,
          Qt::DirectConnection);
  connect(
      this, &QQuickWindow::afterFrameEnd, this,
      [this] {
        if (draws_in_software_) QOpenGLContext::currentContext()->functions()->glFinish();
      },
      Qt::DirectConnection);
  connect(this, &QQuickWindow::afterFrameEnd, this, &Stage::TrimFrameLeftovers);
  connect(&Device::Get(), &Device::turnRequested, this, [this] {
    resize(this->size().transposed());
    FitCanvas();
  });
  Engine::FrameEnded.Subscribe(this, [this] {
    // A frame that answers a tap or a key leaves what the answer opens or closes to the next one,
    // so that the answer and the drawing of all that it changed do not make one long frame. Only
    // the views of screens that are gone go at once, as they must not outlive them.
    if (std::exchange(answered_press_, false)) {
      TakeDownGoneViews();
      Engine::KeepAwake();
    } else {
      // A view that joins the canvas is drawn for the first time in this frame, which has no time
      // left to make more.
      if (!TakeFinishedView() && !views_in_making_.empty()) {
        incubation_.incubateFor(kViewMillisecondsPerFrame);
      }
      SyncViews();
    }
    // Delegates that a list has let go of must not outlive the components that they show.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    animation_clock_->advance();
    if (!views_in_making_.empty() || AnimationClock::AnyRunning()) Engine::KeepAwake();
  });
}

Stage::~Stage() {
  current_ = nullptr;
  views_in_making_.clear();
  Screen::views_coming = 0;
  for (Screen* screen : Screen::All()) delete screen->view_;
  // Whatever else stands on it must go before the singletons that its bindings read.
  delete canvas_;
  // So must the rows that a list has let go of, which Qt only frees later.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Qt frees the textures of the pictures that it has drawn only in a frame after its cache of
  // them is let go, and would otherwise leave them behind at exit.
  releaseResources();
  std::ignore = grabWindow();
}

void Stage::TrimFrameLeftovers() {
  // Qt's graphics layer keeps the copies of the vertices that a frame uploaded for later frames to
  // reuse, each as large as the largest that it has held, so that over a match they come to hold
  // megabytes that no frame needs. Letting them go, with the compiled shader stages that it keeps
  // for pipelines not yet made, costs a frame a few small allocations.
  auto* graphics =
      static_cast<QRhi*>(rendererInterface()->getResource(this, QSGRendererInterface::RhiResource));
  if (graphics) graphics->releaseCachedResources();
}

void Stage::FitCanvas() {
  Device& device = Device::Get();
  device.Resize(size(), devicePixelRatio());
  canvas_->setSize(device.canvas());
  canvas_->setScale(device.pixelsPerUnit());
}

void Stage::SyncViews() {
  // By index: making a view may make more screens.
  for (size_t i = 0; i < Screen::All().size(); ++i) SyncView(*Screen::All()[i]);
  StartViews();
  if (std::exchange(views_let_go_, false)) GiveBackWhatViewsHeld();
}

// What the views let go of leaves the heap once their items are freed, at the end of the frame:
// the script objects that they made, the components that nothing shows any more, the textures of
// pictures that no item draws, and the heap's free pages.
void Stage::GiveBackWhatViewsHeld() {
  Scheduler::After(this, EndOfFrame(), [this] {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qml_.collectGarbage();
    qml_.trimComponentCache();
    ViewsGivenBack.Raise();
    ArtTextures::ForgetDecoded();
    // Only the pictures' textures: the window's own release would also drop the compiled shaders
    // and pipelines that every view shares, and the next frame, making them all again, would be
    // one long frame on a phone's graphics and longer in software.
    QQuickPixmap::purgeCache();
    DropRenderer();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
  });
}

// The renderer keeps the batches of all that it has drawn, each with its vertex buffer, for later
// frames to reuse, however few of them these need: after a screen that drew many, megabytes that
// nothing draws. Made anew in the next frame, as when the window first showed, it holds only what
// the views still there ask.
void Stage::DropRenderer() {
  QQuickWindowPrivate* window = QQuickWindowPrivate::get(this);
  if (!window->renderer) return;
  // The items' own nodes are not the root's to free.
  delete window->renderer->rootNode();
  delete std::exchange(window->renderer, nullptr);
}

void Stage::TakeDownGoneViews() {
  for (size_t i = 0; i < Screen::All().size(); ++i) {
    if (Screen* screen = Screen::All()[i]; screen->IsDestroyed()) SyncView(*screen);
  }
}

void Stage::SyncView(Screen& screen) {
  QQuickItem* parent = screen.layer_ == Layer::Embedded ? screen.slot_.data() : canvas_;
  // The view goes before its screen is freed, so that no binding meets a null.
  if (screen.IsDestroyed() || (screen.view_ && screen.view_->parentItem() != parent)) {
    delete screen.view_;
  }
  // Nor is one begun for it, which would go on being made after it.
  if (screen.IsDestroyed()) {
    if (left_last_ == &screen) left_last_ = nullptr;
    set_aside_at_.remove(&screen);
    hidden_ahead_at_.remove(&screen);
    return;
  }
  const bool visible = parent && screen.shown() && screen.activeInHierarchy();
  const bool over_frames = std::exchange(screen.view_over_frames_, false);
  const auto making = std::ranges::find_if(
      views_in_making_, [&](const auto& making) { return making->screen == &screen; });
  const bool coming = making != views_in_making_.end();
  if (visible && coming && (*making)->ahead) {
    // Shown before it was whole: the rest is made now rather than over more frames.
    std::unique_ptr<ViewInMaking> ahead = std::move(*making);
    views_in_making_.erase(making);
    ahead->forceCompletion();
    TakeView(std::move(ahead));
  } else if (visible && !screen.view_ && !screen.view_failed_ && !coming) {
    if (over_frames) {
      BeginView(screen, /*ahead=*/false, *parent);
      return;
    }
    screen.view_ = MakeView(screen, parent);
    screen.view_failed_ = !screen.view_;
  } else if (!visible && screen.view_ahead_ && parent && !screen.view_ && !screen.view_failed_ &&
             views_in_making_.empty()) {
    BeginView(screen, /*ahead=*/true, *parent);
    return;
  }
  if (!screen.view_) return;
  if (visible && screen.IsCovered()) {
    if (!std::exchange(screen.view_set_aside_, true)) SetAside(*screen.view_, true);
    screen.view_->setVisible(true);
    return;
  }
  switch (visible ? Off::No : HowOff(screen)) {
    case Off::No:
      if (std::exchange(screen.view_set_aside_, false)) SetAside(*screen.view_, false);
      screen.view_->setVisible(true);
      if (screen.view_ahead_) hidden_ahead_at_[&screen] = -1;
      break;
    case Off::Aside:
      if (!std::exchange(screen.view_set_aside_, true)) {
        SetAside(*screen.view_, true);
        set_aside_at_[&screen] = Clock::RealTime();
        // The page left before this one lets its view go once it has been off a little while.
        if (std::exchange(left_last_, &screen) != &screen) Engine::KeepAwake();
        // Frames then, however still the screen, to let the view go.
        Scheduler::After(&screen, RealSeconds(kEarlierPageSeconds), [] {});
        Scheduler::After(&screen, RealSeconds(kKeptViewSeconds), [] {});
      } else if (const double off = Clock::RealTime() - set_aside_at_.value(&screen);
                 !screen.view_ahead_ &&
                 (off >= kKeptViewSeconds ||
                  (left_last_ != &screen && off >= kEarlierPageSeconds)) &&
                 PlayerStill()) {
        screen.view_set_aside_ = false;
        delete screen.view_;
        views_let_go_ = true;
        return;
      }
      screen.view_->setVisible(true);
      break;
    case Off::WithPage:
      break;
    case Off::Hidden:
      // A closed section or popup gives back its view and the pictures and rows that it holds;
      // one that players open soon and often is made ahead, and stays, but for what it showed.
      if ((screen.layer_ == Layer::Section || screen.layer_ == Layer::Popup) &&
          !screen.keeps_view_ && (!screen.view_ahead_ || LetGoOfShownAhead(screen))) {
        delete screen.view_;
        views_let_go_ = true;
        return;
      }
      screen.view_->setVisible(false);
      break;
  }
  screen.view_->setZ(int(screen.layer_) * kDepthPerLayer + screen.order_);
}

// A view made ahead that has shown holds what it showed: the rows, pictures and text of its last
// opening. Closed, it stays a while for a quick return, and then goes, to be made ahead again as
// it was before it first showed.
bool Stage::LetGoOfShownAhead(Screen& screen) {
  const auto shown = hidden_ahead_at_.find(&screen);
  if (shown == hidden_ahead_at_.end()) return false;
  if (*shown < 0) {
    *shown = Clock::RealTime();
    // A frame then, however still the screen, to let the view go.
    Scheduler::After(&screen, RealSeconds(kKeptViewSeconds), [] {});
    return false;
  }
  if (Clock::RealTime() - *shown < kKeptViewSeconds || !PlayerStill()) return false;
  hidden_ahead_at_.erase(shown);
  return true;
}

// A view let go of and what it held given back cost a frame or two, and the pictures that a list
// still on screen shows again are decoded anew: in a scroll that is a stutter under the finger. So
// a view that has been off a while goes only once the player has let the screen be for a moment.
bool Stage::PlayerStill() {
  const double still = Clock::RealTime() - touched_at_;
  if (still >= kStillSeconds) return true;
  if (!std::exchange(still_frame_due_, true)) {
    // A frame then, however still the screen, to let the view go.
    Scheduler::After(this, RealSeconds(kStillSeconds - still),
                     [this] { still_frame_due_ = false; });
  }
  return false;
}

// Culled, the view keeps its nodes in the scene graph, which skips them, and input passes it by.
// What it held goes, as it would from a hidden view.
void Stage::SetAside(QQuickItem& view, bool aside) {
  QQuickItemPrivate::get(&view)->setCulled(aside);
  if (aside) {
    if (QQuickItem* grabber = mouseGrabberItem(); grabber && view.isAncestorOf(grabber)) {
      grabber->ungrabMouse();
    }
    if (QQuickItem* focused = activeFocusItem(); focused && view.isAncestorOf(focused)) {
      focused->setFocus(false);
    }
  }
  SightChanged.Raise();
}

bool Stage::IsSetAside(const QQuickItem& item) {
  return current_ && item.parentItem() == current_->canvas_ &&
         QQuickItemPrivate::get(&item)->culled;
}

// The first of the screen and those above it that is switched off or not shown says how its view
// goes: a page that keeps its view only sets it aside, and a view inside that page stays as it is.
Stage::Off Stage::HowOff(const Screen& screen) {
  for (const QObject* above = &screen; above; above = above->parent()) {
    const auto* component = qobject_cast<const Component*>(above);
    if (!component) break;
    const auto* page = qobject_cast<const Screen*>(component);
    if (component->activeSelf() && (!page || page->shown())) continue;
    if (!page || !page->keeps_view_ || !page->view_) return Off::Hidden;
    if (page == &screen) return Off::Aside;
    return page->view_->isAncestorOf(screen.view_) ? Off::WithPage : Off::Hidden;
  }
  return Off::Hidden;
}

QUrl Stage::ViewFile(const Screen& screen) const {
  QUrl file;
  for (const QMetaObject* type = screen.metaObject(); type && file.isEmpty();
       type = type->superClass()) {
    file = view_files_.value(QString(type->className()).section("::", -1) + "View");
  }
  return file;
}

QQuickItem* Stage::MakeView(Screen& screen, QQuickItem* parent) {
  const QUrl file = ViewFile(screen);
  QElapsedTimer making;
  making.start();
  QQmlComponent component(&qml_, file);
  auto* view = qobject_cast<QQuickItem*>(component.beginCreate(qml_.rootContext()));
  if (view) {
    view->setParent(parent);
    view->setParentItem(parent);
    view->setSize(parent->size());
    if (view->objectName().isEmpty()) view->setObjectName(screen.objectName());
    component.setInitialProperties(view, {{"self", QVariant::fromValue(&screen)}});
    component.completeCreate();
    QQmlProperty::write(view, "anchors.fill", QVariant::fromValue(parent));
  }
  qCDebug(ViewLog, "%s made in %.1f ms", qPrintable(file.fileName()), making.nsecsElapsed() * 1e-6);
  if (!view || component.isError()) {
    qmlWarning(&screen).noquote() << "No view for " + screen.objectName() + ": "
                                  << component.errorString();
  }
  return view;
}

void Stage::BeginView(Screen& screen, bool ahead, QQuickItem& parent) {
  views_in_making_.push_back(
      std::make_unique<ViewInMaking>(qml_, screen, ViewFile(screen), parent.size(), ahead));
  if (!ahead) ++Screen::views_coming;
}

void Stage::StartViews() {
  // Qt makes the last begun first; begun backwards, the screens behind come first.
  for (auto& making : std::views::reverse(views_in_making_)) {
    if (making->status() == QQmlIncubator::Null)
      making->component.create(*making, qml_.rootContext());
  }
}

void Stage::DropViewInMaking(Screen& screen) {
  std::erase_if(views_in_making_, [&](const auto& making) {
    const bool gone = making->screen == &screen;
    if (gone && !making->ahead) --Screen::views_coming;
    return gone;
  });
}

// One at a time, as each is drawn for the first time in the frame in which it joins.
bool Stage::TakeFinishedView() {
  // A gone screen's view would go on reading it.
  std::erase_if(views_in_making_, [](const auto& making) {
    const bool gone = !making->screen || making->screen->IsDestroyed();
    if (gone && !making->ahead) --Screen::views_coming;
    return gone;
  });
  const auto finished = std::ranges::find_if(
      views_in_making_, [](const auto& making) { return !making->isLoading(); });
  if (finished == views_in_making_.end()) return false;
  std::unique_ptr<ViewInMaking> making = std::move(*finished);
  views_in_making_.erase(finished);
  TakeView(std::move(making));
  return true;
}

void Stage::TakeView(std::unique_ptr<ViewInMaking> making) {
  if (!making->ahead) --Screen::views_coming;
  Screen* screen = making->screen;
  QObject* made = making->Take();
  auto* view = qobject_cast<QQuickItem*>(made);
  if (!view || making->isError()) {
    QStringList errors;
    for (const QQmlError& error : making->errors()) errors << error.toString();
    qmlWarning(screen).noquote() << "No view for " + screen->objectName() + ": "
                                 << errors.join('\n');
    delete made;
    screen->view_failed_ = true;
    return;
  }
  // An embedded view whose slot went meanwhile is made again when the slot is back.
  QQuickItem* parent = screen->layer_ == Layer::Embedded ? screen->slot_.data() : canvas_;
  if (!parent) {
    delete made;
    return;
  }
  // Hidden before it joins, a view made ahead is not drawn until its screen shows.
  view->setVisible(!making->ahead);
  view->setParent(parent);
  view->setParentItem(parent);
  if (view->objectName().isEmpty()) view->setObjectName(screen->objectName());
  QQmlProperty::write(view, "anchors.fill", QVariant::fromValue(parent));
  screen->view_ = view;
  qCDebug(ViewLog, "%s made %s, in %.1f ms", qPrintable(making->component.url().fileName()),
          making->ahead ? "ahead" : "over frames", making->Milliseconds());
}

bool Stage::event(QEvent* event) {
  // Drawing follows frames; anything else that reaches the window may call for one.
  if (event->type() != QEvent::UpdateRequest) Engine::Wake();
  switch (event->type()) {
    case QEvent::MouseMove:
      // A mouse that only passes over the window touches nothing.
      if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) break;
      [[fallthrough]];
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::KeyPress:
      touched_at_ = Clock::RealTime();
      break;
    default:
      break;
  }
  switch (event->type()) {
    case QEvent::Resize:
      FitCanvas();
      break;
    case QEvent::Close:
      Device::Get().Quit();
      break;
    case QEvent::MouseButtonPress:
      Device::Touched.Raise(canvas_->mapFromScene(static_cast<QMouseEvent*>(event)->position()));
      break;
    case QEvent::MouseButtonRelease:
      answered_press_ = true;
      break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
      if (event->type() == QEvent::TouchEnd) answered_press_ = true;
      RaiseFingers(*static_cast<QTouchEvent*>(event));
      break;
    case QEvent::KeyPress:
      answered_press_ = true;
      if (HandleKey(*static_cast<QKeyEvent*>(event))) return true;
      break;
    default:
      break;
  }
  return QQuickWindow::event(event);
}

// A software rasteriser draws on threads of its own while the next frame is being made. Left to run
// ahead, it holds each unfinished frame's geometry and uploads, which grows with how busy the
// machine is, and it competes with the next frame for the processor. So there each frame waits for
// its drawing before the next one begins.
void Stage::NoteRasteriser() {
  const QOpenGLContext* gl = QOpenGLContext::currentContext();
  const auto* name = gl ? gl->functions()->glGetString(GL_RENDERER) : nullptr;
  const QByteArray renderer = name ? reinterpret_cast<const char*>(name) : "";
  draws_in_software_ = renderer.contains("llvmpipe") || renderer.contains("softpipe");
  if (draws_in_software_)
    qCInfo(ViewLog) << "Drawing in software: each frame waits for its drawing";
}

void Stage::RaiseFingers(const QTouchEvent& touch) {
  std::vector<TouchPoint> fingers;
  if (touch.type() != QEvent::TouchCancel) {
    for (const QEventPoint& point : touch.points()) {
      if (point.state() == QEventPoint::Released) continue;
      fingers.push_back({.id = point.id(),
                         .position = canvas_->mapFromScene(point.scenePosition()),
                         .justDown = point.state() == QEventPoint::Pressed});
    }
  }
  Device::FingersChanged.Raise(fingers);
}

bool Stage::HandleKey(const QKeyEvent& key) {
  const bool back = key.key() == Qt::Key_Escape || key.key() == Qt::Key_Back;
  if (key.isAutoRepeat()) return back;
  back ? Device::BackPressed.Raise() : Device::KeyPressed.Raise(key.keyCombination());
  return back;
}
