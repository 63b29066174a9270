// The game as a player starts it, which says on its standard output when the home screen first
// takes a tap.

#include <QGuiApplication>
#include <cstdio>

#include "engine/device.h"
#include "engine/engine.h"
#include "engine/scenes.h"
#include "framework/panels/over_scenes_element.h"
#include "shell/application.h"
#include "tools/pilot/items.h"

namespace {

bool TakesTaps(QQuickItem& canvas, const QString& name) {
  QQuickItem* item = items::Find(canvas, name);
  if (!item || !item->isEnabled()) return false;
  const QRectF box = items::VisibleBox(*item, canvas);
  return items::Reaches(items::TapTarget(canvas, box.center()), *item);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) ExitWithError("Name the data folder.");
  const Options options{.data_folder = argv[1], .size = Application::kPhoneSize};
  options.OpenDataFolderOrExit();
  Stage::PrepareProcess();
  const QGuiApplication qt(argc, argv);
  // Compiled views are cached under the game's name, as they are for the game itself.
  QCoreApplication::setApplicationName("pelmora");
  Application application(options);
  QQuickItem& canvas = *application.stage().canvas();
  QObject watcher;
  Engine::FrameEnded.Subscribe(&watcher, [&] {
    if (Scenes::Current() != SceneId::Main || OverScenesElement::Instance()->shown()) return;
    if (!TakesTaps(canvas, "CompetitiveButton")) return;
    std::printf("The home screen takes taps\n");
    std::fflush(stdout);
    Device::Get().Quit();
  });
  application.Open();
  return QGuiApplication::exec();
}
