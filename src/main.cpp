/*
 * Starts the game: reads the options, opens the data folder, sets up what has to come before the
 * `QGuiApplication`, then builds the `Application` and runs the event loop until it quits.
 */
#include <QDesktopServices>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <cstdio>

#include "engine/device.h"
#include "engine/files.h"
#include "engine/sound.h"
#include "kits/webview/quick_web_view.h"
#include "server/server.h"
#include "shell/application.h"
#include "shell/local_server.h"

namespace {

// Asked before Qt starts, since `QGuiApplication` aborts the process when it finds no platform to
// run on. QT_QPA_PLATFORM counts too, as it can name one that needs no display.
bool HasDisplay() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// A tall phone, made smaller where the monitor is too low for it and its title bar.
QSize FittedPhoneSize() {
  const QSize room = QGuiApplication::primaryScreen()->availableSize() * 0.92;
  const QSize phone = Application::kPhoneSize;
  // Never larger than the phone, and in its proportions: a phone of 400 by 800 with room for 1000
  // by 600 is bounded to 400 by 600 and becomes 300 by 600.
  return phone.scaled(phone.boundedTo(room), Qt::KeepAspectRatio);
}

}  // namespace

int main(int argc, char** argv) {
  QCommandLineParser parser;
  Options::Declare(parser);
  Options options = Options::ParseOrExit(parser, argc, argv);
  options.OpenDataFolderOrExit();
  if (!HasDisplay()) ExitWithError("There is no display to open the game on.");

  Stage::PrepareProcess();
  QuickWebView::Prepare();
  if (options.server.isEmpty()) LocalServer::StartAhead();
  const QGuiApplication qt(argc, argv);
  // The primary screen is known only once the `QGuiApplication` exists.
  if (!options.size) options.size = FittedPhoneSize();
  Device::UrlOpened.Subscribe(AppOwner(), QDesktopServices::openUrl);
  QGuiApplication::setWindowIcon(QIcon(Content::Picture("brand/app_icon").toLocalFile()));
  Sound::EnableDevice();

  Application application(options);
  if (const server::Server* server = application.local_server()) {
    std::printf("The local server listens at %s\n", server->Address().c_str());
    // Output to a pipe is buffered, so without this a program reading it might not see the address
    // while the game runs.
    std::fflush(stdout);
  }
  application.Open();
  return QGuiApplication::exec();
}
