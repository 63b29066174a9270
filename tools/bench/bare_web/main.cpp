// The least that a Qt window showing a web page can be: a window of the game's size holding only a
// web view of the address it is given. What the web game is compared with.
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QUrl>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: pelmora-bare-web-window URL\n");
    return 2;
  }
  qputenv("QSG_RENDER_LOOP", "basic");
  QtWebEngineQuick::initialize();
  const QGuiApplication qt(argc, argv);
  QQmlApplicationEngine qml;
  qml.rootContext()->setContextProperty("page", QUrl(QString::fromLocal8Bit(argv[1])));
  qml.loadData(R"(import QtQuick
                  import QtWebEngine
                  Window {
                    width: 470; height: 1020; visible: true; color: "#1c0a1a"
                    WebEngineView { anchors.fill: parent; url: page }
                  })");
  return QGuiApplication::exec();
}
