// The least that a Qt Quick program can be: a window of the game's size with a word in it.
#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
  qputenv("QSG_RENDER_LOOP", "basic");
  const QGuiApplication qt(argc, argv);
  QQmlApplicationEngine qml;
  qml.loadData(R"(import QtQuick
                  Window {
                    width: 470; height: 1020; visible: true; color: "#1c0a1a"
                    Text { anchors.centerIn: parent; color: "white"; text: "Pelmora" }
                  })");
  return QGuiApplication::exec();
}
