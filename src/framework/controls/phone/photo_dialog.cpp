/*
 * Lists the pictures and sub-folders of one folder and hands the player's choice to a callback.
 * Open stores the callback, takes the back lock and calls Browse, which fills the state that the
 * view shows. Choosing, confirming and cancelling all end in Close, which undoes this and answers.
 */
#include "framework/controls/phone/photo_dialog.h"

#include <QDir>
#include <QStandardPaths>
#include <utility>

#include "engine/device.h"
#include "engine/main_queue.h"
#include "framework/panels/back_manager.h"

PhotoDialog::PhotoDialog()
    : Screen(Layer::System, /*shown=*/false),
      folder_(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)) {}

void PhotoDialog::OnCreate() {
  // A frame later, so that the same press cannot also close what lies beneath.
  Device::BackPressed.Subscribe(this, [this] {
    if (shown()) MainQueue::Post(this, [this] { Cancel(); });
  });
}

bool PhotoDialog::CanOpen() const {
  return QDir(folder()).isReadable() || QDir::home().isReadable();
}

void PhotoDialog::Open(int maxImages, Callback<const QStringList&> done) {
  done_ = std::move(done);
  set_maxImages(std::max(1, maxImages));
  set_selected({});
  Browse(QDir(folder()).isReadable() ? folder() : QDir::homePath());
  // Opening again while shown keeps the lock already held.
  if (!shown()) backLock_ = BackManager::Lock("PhotoDialog");
  set_shown(true);
  BringToFront();
}

void PhotoDialog::Browse(const QString& path) {
  const QDir dir(path);
  QVariantList found;
  for (const QFileInfo& file : dir.entryInfoList({"*.png", "*.jpg", "*.jpeg"},
                                                 QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot,
                                                 QDir::DirsFirst | QDir::Name | QDir::IgnoreCase)) {
    found << QVariantMap{
        {"name", file.fileName()}, {"path", file.absoluteFilePath()}, {"isFolder", file.isDir()}};
  }
  set_folder(dir.absolutePath());
  set_canGoUp(!dir.isRoot());
  set_entries(found);
}

void PhotoDialog::GoUp() { Browse(QFileInfo(folder()).absolutePath()); }

void PhotoDialog::Choose(const QString& path) {
  if (maxImages() == 1) return Close({path});
  QStringList paths = selected();
  // removeOne is true if the path was ticked, which unticks it. With three of three ticked, a
  // fourth path changes nothing.
  if (!paths.removeOne(path) && paths.size() < maxImages()) paths << path;
  set_selected(paths);
}

void PhotoDialog::Close(const QStringList& paths) {
  set_shown(false);
  backLock_.Release();
  // `done_` is emptied before the call, so a callback that opens the dialog again does not have
  // its new callback wiped.
  std::exchange(done_, {})(paths);
}
