// The web game's page, in the desktop's web engine: `web` tells what the host shows, `web-eval
// SCRIPT` reads the page (or acts in it, as `document.getElementById('play').click()`), and
// `web-wait` waits for the page and its bridge. The engine works in the wall's time, in processes
// of its own, so these wait in the wall's time too.

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QPainter>

#include "minigames/webview/web_view_manager.h"
#include "tools/pilot/commands.h"

namespace {

QuickWebView& Page() {
  WebViewManager* host = WebViewManager::Instance();
  QuickWebView* page = host ? host->desktopView() : nullptr;
  if (!page) throw PilotError("no web game is open in the desktop's web engine");
  return *page;
}

Json Evaluate(Pilot& pilot, const QString& script, double seconds = 10) {
  std::optional<QVariant> value;
  Page().Evaluate(script, [&value](const QVariant& result) { value = result; });
  if (!pilot.UntilOnTheWall([&] { return value.has_value(); }, seconds)) {
    throw PilotError("the page did not answer");
  }
  const QByteArray text = QJsonDocument(QJsonArray{QJsonValue::fromVariant(*value)}).toJson();
  return ParseJson(text).value_or(Json::array({nullptr}))[0];
}

const PilotCommand kWeb("web", [](Pilot&, const QString&) -> Json {
  WebViewManager* host = WebViewManager::Instance();
  if (!host || !host->IsOpen()) return {{"open", false}};
  QuickWebView* page = host->desktopView();
  return {{"open", true},
          {"engine", page != nullptr},
          {"host", page ? double(page->HostProcessId()) : 0.0},
          {"address", page ? page->CurrentUrl().toString().toStdString() : ""}};
});

const PilotCommand kWebEval("web-eval", [](Pilot& pilot, const QString& script) {
  if (script.trimmed().isEmpty()) throw PilotError("usage: web-eval SCRIPT");
  return Evaluate(pilot, script);
});

// Until the page has loaded and heard that the bridge is ready.
const PilotCommand kWebWait("web-wait", [](Pilot& pilot, const QString& arguments) {
  bool ok = true;
  const double seconds = arguments.trimmed().isEmpty() ? 30 : arguments.toDouble(&ok);
  if (!ok || !(seconds > 0)) throw PilotError("usage: web-wait [SECONDS]");
  QElapsedTimer wall;
  wall.start();
  if (!pilot.UntilOnTheWall([] { return !Page().CurrentUrl().isEmpty(); }, seconds)) {
    throw PilotError("the page did not load");
  }
  while (Evaluate(pilot, "window.__hostReady === true", seconds) != Json(true)) {
    if (wall.elapsed() > seconds * 1000) throw PilotError("the bridge was never ready");
    pilot.UntilOnTheWall([] { return false; }, 0.1);
  }
  return Json(double(wall.elapsed()) / 1000);
});

}  // namespace

void WithWebPage(Pilot& pilot, QImage& picture) {
  const WebViewManager* host = WebViewManager::Instance();
  QuickWebView* page = host ? host->desktopView() : nullptr;
  if (!page) return;
  std::optional<std::pair<QImage, QRect>> shown;
  page->Grab([&shown](const QImage& image, const QRect& frame) { shown = {image, frame}; });
  if (!pilot.UntilOnTheWall([&] { return shown.has_value(); }, 10)) {
    throw PilotError("the web page gave no picture");
  }
  if (shown->first.isNull()) return;
  // In the window's own units, whatever its pixel ratio.
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRectF(shown->second), shown->first);
}
