/*
 * Lists a folder's pictures, keeps track of the ticked ones and hands the chosen paths to the
 * callback given at opening. Opening resets the choice, rereads the folder and takes a back lock;
 * confirming, cancelling and a single choice all end in `Close`, which gives the lock up.
 */
#include "framework/widgets/phone/photo_dialog.h"

#include <QDir>
#include <QDirIterator>
#include <QStandardPaths>
#include <algorithm>
#include <ranges>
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

void PhotoDialog::Open(int maxImages, Callback<const QStringList&> done) {
  done_ = std::move(done);
  // A limit of zero or less counts as one.
  set_maxImages(std::max(1, maxImages));
  set_selected({});
  Reload();
  // If the dialog is already open, it keeps the lock it holds.
  if (!shown()) backLock_ = BackManager::Lock("PhotoDialog");
  set_shown(true);
  BringToFront();
}

void PhotoDialog::ShowFolder(const QString& folder) {
  folder_ = folder;
  Reload();
}

void PhotoDialog::Reload() {
  const QFileInfo folder(folder_);
  // A folder that is not there yet is an album with nothing in it.
  set_failed(folder.exists() && !(folder.isDir() && folder.isReadable()));
  std::vector<QFileInfo> found;
  QDirIterator files(folder_, {"*.png", "*.jpg", "*.jpeg"}, QDir::Files | QDir::Readable,
                     QDirIterator::Subdirectories);
  // The limit applies before sorting, so in a larger folder the newest are picked from the first
  // 4000 files met.
  for (int read = 0; files.hasNext() && read < kMostFilesRead; ++read) {
    found.push_back(files.nextFileInfo());
  }
  std::ranges::sort(found, [](const QFileInfo& a, const QFileInfo& b) {
    // The dates are swapped to put the newest first, while the paths are not, so files of equal
    // date run from a to z.
    return std::pair(b.lastModified(), a.filePath()) < std::pair(a.lastModified(), b.filePath());
  });
  QStringList paths;
  for (const QFileInfo& file : found | std::views::take(kMostPhotos)) {
    paths << file.absoluteFilePath();
  }
  set_photos(paths);
}

void PhotoDialog::Choose(const QString& path) {
  if (maxImages() == 1) return Close({path});
  QStringList paths = selected();
  // A ticked path is removed; a new one is added only below the limit. With 3 of 3 ticked,
  // pressing a fourth changes nothing.
  if (!paths.removeOne(path) && paths.size() < maxImages()) paths << path;
  set_selected(paths);
}

void PhotoDialog::Close(const QStringList& paths) {
  set_shown(false);
  backLock_.Release();
  // Called last and emptied first, so that the callback may open the dialog again.
  std::exchange(done_, {})(paths);
}
