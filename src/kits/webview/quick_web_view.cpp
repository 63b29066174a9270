/*
 * Shows a web page through a separate host process and talks to it in lines of compact JSON:
 * commands go to its standard input, events come back on its standard output. Commands given
 * before `Place` has found a window wait in `unsent_` and are written in their order once the host
 * starts. `Read` cuts the output into lines, and `Heard` turns a line into a callback or into the
 * answer to a numbered request.
 */
#include "kits/webview/quick_web_view.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>
#include <QTimer>

namespace {

// How long a host that has been let go has to end by itself, and then after being told.
constexpr int kQuitMs = 3000;
constexpr int kTerminateMs = 2000;

}  // namespace

QuickWebView::QuickWebView() = default;

QuickWebView::~QuickWebView() {
  if (!host_) return;
  // The host quits when its input closes; one that does not is ended. The game does not wait: the
  // process outlives this view by the moments its engine takes to shut down.
  QProcess* host = host_;
  // From here on neither output nor the end of the process calls into this view, which is being
  // destroyed. The connection to `deleteLater` below has the host itself as receiver.
  host->disconnect(this);
  Send({{"hide", true}});
  host->closeWriteChannel();
  QObject::connect(host, &QProcess::finished, host, &QObject::deleteLater);
  // The host is the context of both timers, so they lapse when it ends and is deleted. One that
  // hangs is told to end after 3 seconds and killed 2 seconds later.
  QTimer::singleShot(kQuitMs, host, [host] {
    host->terminate();
    QTimer::singleShot(kTerminateMs, host, [host] { host->kill(); });
  });
}

void QuickWebView::Place(QQuickItem* area) {
  area_ = area;
  // The host needs the id of a window to start, so an item that is not in one yet has to be placed
  // again later.
  if (!area || !area->window()) return;
  if (!host_) Start(*area->window());
  Follow();
}

void QuickWebView::Start(QWindow& window) {
  // Owned by the application, so that it can end after this view.
  host_ = new QProcess(QCoreApplication::instance());
  host_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  connect(host_, &QProcess::readyReadStandardOutput, this, &QuickWebView::Read);
  connect(host_, &QProcess::finished, this, [this] {
    // Once an address has been heard, the end of the host is no longer told as a load error.
    if (onLoadError && current_.isEmpty()) onLoadError(-1, "the web host ended");
  });
  if (auto* quick = qobject_cast<QQuickWindow*>(&window)) {
    // Checked with every frame, because the item also moves in the scene when one of its ancestors
    // does.
    connect(quick, &QQuickWindow::afterAnimating, this, &QuickWebView::Follow);
  }
  host_->start(QCoreApplication::applicationDirPath() + "/pelmora-web-host",
               {QString::number(window.winId())});
  // `QProcess` buffers what is written while the process is still starting. As `host_` is set by
  // now, later commands skip the queue.
  for (const QByteArray& line : std::exchange(unsent_, {})) host_->write(line);
}

void QuickWebView::Follow() {
  if (!area_ || !host_) return;
  const QRect frame = area_->mapRectToScene(QRectF(0, 0, area_->width(), area_->height())).toRect();
  // This runs every frame, so only a changed rectangle is worth a command.
  if (frame == frame_) return;
  frame_ = frame;
  Send({{"frame", QJsonArray{frame.x(), frame.y(), frame.width(), frame.height()}}});
}

void QuickWebView::Send(const QJsonObject& command) {
  const QByteArray line = QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n';
  if (host_) {
    host_->write(line);
  } else {
    unsent_ << line;
  }
}

void QuickWebView::Load(const QUrl& address) { Send({{"load", address.toString()}}); }

void QuickWebView::SetShown(bool shown) {
  // `shown_` starts as true, so a first `SetShown(true)` sends nothing.
  if (std::exchange(shown_, shown) != shown) Send({{shown ? "show" : "hide", true}});
}

void QuickWebView::RunScript(const QString& script) { Send({{"run", script}}); }

void QuickWebView::Evaluate(const QString& script, std::function<void(const QVariant&)> done) {
  // Evaluations and grabs draw on the same counter, so an id is never in both maps. The callback
  // is stored before the command goes out.
  evaluations_[++request_] = std::move(done);
  Send({{"evaluate", script}, {"id", request_}});
}

void QuickWebView::Grab(std::function<void(const QImage&, const QRect&)> done) {
  // With nothing to picture, `done` is called at once, inside this call, and not later as with a
  // real grab.
  if (!host_ || frame_.isEmpty() || !shown_) return done({}, {});
  grabs_[++request_] = std::move(done);
  Send({{"grab", request_}});
}

qint64 QuickWebView::HostProcessId() const { return host_ ? host_->processId() : 0; }

void QuickWebView::Read() {
  // A read can end in the middle of a line: after `{"a":1}`, a newline and `{"b"`, the first
  // object is handled and the rest waits in `pending_` for the next read.
  pending_ += host_->readAllStandardOutput();
  for (qsizetype end; (end = pending_.indexOf('\n')) >= 0;) {
    const QByteArray line = pending_.left(end);
    pending_.remove(0, end + 1);
    Heard(QJsonDocument::fromJson(line).object());
  }
}

void QuickWebView::Heard(const QJsonObject& event) {
  // A line that is not a JSON object parses to an empty one and matches no branch.
  if (event.contains("message")) {
    if (const auto message = MessageOf(QUrl(event["message"].toString())); message && onMessage) {
      onMessage(*message);
    }
  } else if (event.contains("address")) {
    current_ = QUrl(event["address"].toString());
  } else if (event.contains("loaded")) {
    const QUrl address(event["loaded"].toString());
    // Set before the callbacks, so that `CurrentUrl` already gives the new address inside them,
    // also for a load that failed.
    current_ = address;
    if (!event["ok"].toBool()) {
      if (onLoadError) onLoadError(event["code"].toInt(), event["error"].toString());
    } else if (onPageFinished) {
      onPageFinished(200, address);
    }
  } else if (event.contains("console")) {
    if (onConsole) onConsole(event["console"].toString());
  } else if (event.contains("evaluated")) {
    const auto found = evaluations_.find(event["evaluated"].toInt());
    if (found == evaluations_.end()) return;
    // Taken out of the map before the call, so `done` may itself ask for another evaluation and is
    // not called twice.
    const auto done = std::move(found->second);
    evaluations_.erase(found);
    done(event["value"].toVariant());
  } else if (event.contains("grabbed")) {
    const auto found = grabs_.find(event["grabbed"].toInt());
    if (found == grabs_.end()) return;
    const auto done = std::move(found->second);
    grabs_.erase(found);
    done(QImage::fromData(QByteArray::fromBase64(event["png"].toString().toLatin1()), "PNG"),
         frame_);
  }
}

void QuickWebView::Prepare() {
  WebViews::Make = [] { return std::make_unique<QuickWebView>(); };
}
