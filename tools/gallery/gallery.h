#pragma once

#include "engine/world.h"
#include "tools/pilot/pilot.h"

// Pictures of every screen, popup and widget. An entry puts something on the screen:
//
//   GALLERY(LeavePrompt) { World::Scene()->Add<LeavePrompt>()->Show(1500); }
//
// It runs once for each language, each time in a fresh process with an empty data folder, in an
// app that is not launched yet, and may use `pilot`. The picture is taken a second later.
#define GALLERY(Name)                                                               \
  static void Show##Name##InGallery(Pilot& pilot);                                  \
  static const bool kGalleryHas##Name = Gallery::Add(#Name, Show##Name##InGallery); \
  static void Show##Name##InGallery([[maybe_unused]] Pilot& pilot)

class Gallery {
 public:
  using Entry = std::function<void(Pilot&)>;

  // For a family of entries made in a loop, before `main` starts.
  static bool Add(const QString& name, Entry entry);

  // Fills the canvas with NAME.qml from this folder: a sheet of widgets that have no screen.
  static QQuickItem* ShowSheet(Pilot& pilot, const QString& name,
                               const QVariantMap& properties = {});
  // For something that is gone within a second: take the picture as soon as the entry returns.
  static void ShootAtOnce();
  // Leaves the entry without a picture, and without failing, where this machine cannot draw it:
  // the web games' pages, say, need the desktop's web engine, which needs a display.
  [[noreturn]] static void CannotDrawHere(const QString& why);

  // Writes NAME.en.png and NAME.ar.png, and returns the exit code: 1 after a QML warning, a
  // missing picture or a missing translation.
  static int Write(const QString& folder, const QString& only, const Options& options, int argc,
                   char** argv);
};
