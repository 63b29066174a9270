// The desktop's web page for the game, in a process of its own: `pelmora-web-host WINDOW` shows one
// page in a child window of the game's window WINDOW. The game speaks to it on standard input and
// hears it on standard output, one JSON object a line; when the game closes its end, the host quits
// and the web engine's helper processes end with it.
//
// In: {"load": ADDRESS}, {"run": SCRIPT}, {"evaluate": SCRIPT, "id": N}, {"frame": [X, Y, W, H]}
// (in the game's window), {"hide": true}, {"show": true}, {"grab": N}.
// Out: {"message": BRIDGE ADDRESS}, {"address": ADDRESS}, {"loaded": ADDRESS, "ok": BOOL, "code":
// N, "error": TEXT}, {"console": LINE}, {"evaluated": N, "value": VALUE}, {"grabbed": N, "png":
// BASE64}.
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <unistd.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>
#include <QSocketNotifier>
#include <cstdio>

namespace {

constexpr auto kBridgeScheme = "pelmora-bridge";

class Link : public QObject {
  Q_OBJECT

 public:
  explicit Link(QQuickView& view) : view_(view), input_(STDIN_FILENO, QSocketNotifier::Read) {
    connect(&input_, &QSocketNotifier::activated, this, &Link::Read);
  }

  // Bridge addresses are decided here, as the engine asks, and never loaded.
  Q_INVOKABLE bool IsBridge(const QUrl& address) const { return address.scheme() == kBridgeScheme; }

  Q_INVOKABLE void Tell(const QVariantMap& event) {
    const QByteArray line =
        QJsonDocument(QJsonObject::fromVariantMap(event)).toJson(QJsonDocument::Compact) + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
  }

 signals:
  void loadRequested(const QUrl& address);
  void scriptRequested(const QString& script);
  void evaluationRequested(int id, const QString& script);

 private:
  void Read() {
    char buffer[65536];
    const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (count <= 0) {
      // The game has let the page go.
      input_.setEnabled(false);
      QCoreApplication::quit();
      return;
    }
    pending_.append(buffer, count);
    for (qsizetype end; (end = pending_.indexOf('\n')) >= 0;) {
      const QByteArray line = pending_.left(end);
      pending_.remove(0, end + 1);
      Do(QJsonDocument::fromJson(line).object());
    }
  }

  void Do(const QJsonObject& command) {
    if (command.contains("load")) emit loadRequested(QUrl(command["load"].toString()));
    if (command.contains("run")) emit scriptRequested(command["run"].toString());
    if (command.contains("evaluate")) {
      emit evaluationRequested(command["id"].toInt(), command["evaluate"].toString());
    }
    if (command.contains("frame")) {
      const QJsonArray frame = command["frame"].toArray();
      view_.setGeometry(frame[0].toInt(), frame[1].toInt(), std::max(1, frame[2].toInt()),
                        std::max(1, frame[3].toInt()));
      if (!hidden_ && !view_.isVisible()) view_.show();
    }
    // Hidden, the page stays so while it follows its frame, until it is shown again.
    if (command.contains("hide")) {
      hidden_ = true;
      view_.hide();
    }
    if (command.contains("show")) {
      hidden_ = false;
      view_.show();
    }
    if (command.contains("grab")) {
      QByteArray png;
      QBuffer buffer(&png);
      buffer.open(QIODevice::WriteOnly);
      view_.grabWindow().save(&buffer, "PNG");
      Tell({{"grabbed", command["grab"].toInt()}, {"png", QString::fromLatin1(png.toBase64())}});
    }
  }

  QQuickView& view_;
  QSocketNotifier input_;
  QByteArray pending_;
  bool hidden_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  bool numeric = false;
  const WId parent = argc == 2 ? QByteArray(argv[1]).toULongLong(&numeric) : 0;
  if (!numeric) {
    std::fprintf(stderr, "usage: pelmora-web-host WINDOW\n");
    return 2;
  }
  // Where the engine's sandbox is off anyway (as root it must be), its page runs in this process
  // instead of in helpers of its own, which saves the helpers' hundred and more megabytes and gives
  // up nothing: the host is the page's process apart from the game already. With the sandbox on,
  // the page keeps its sandboxed helper.
  if (!qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --single-process");
  }
  QtWebEngineQuick::initialize();
  const QGuiApplication qt(argc, argv);
  QQuickView view;
  view.setFlags(Qt::FramelessWindowHint);
  view.setColor(Qt::black);
  view.setResizeMode(QQuickView::SizeRootObjectToView);
  // Shown in the game's window, where the game's view of the page is; the first frame shows it.
  view.setParent(QWindow::fromWinId(parent));
  Link link(view);
  view.rootContext()->setContextProperty("link", &link);
  view.setSource(QUrl("qrc:/web_host/Page.qml"));
  if (view.status() != QQuickView::Ready) return 1;
  return QGuiApplication::exec();
}

#include "main.moc"
