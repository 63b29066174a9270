/*
 * Turns a request for photos into one opening of the dialog, and the dialog's answer into a
 * success or an error. The callbacks are members, so there is one pending request at a time, and a
 * newer one takes the place of an older. Picking an image builds on picking a path, and adds the
 * reading and decoding.
 */
#include "framework/widgets/phone/android_photo_picker_manager.h"

#include <utility>

#include "engine/files.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/widgets/phone/photo_dialog.h"
#include "framework/widgets/remote/picture_decoder.h"

namespace {

const VlDebugLogger DebugLogger;

void Fail(const StringCallback& onError, const QString& message) {
  DebugLogger.LogError(message);
  onError(message);
}

}  // namespace

// The dialog must exist before the first request, since the availability check uses it without a
// null test.
void AndroidPhotoPickerManager::OnCreate() { dialog_ = Add<PhotoDialog>(); }

void AndroidPhotoPickerManager::PickImage(Callback<const QString&, const QImage&> onSuccess,
                                          StringCallback onError) {
  const auto load = [onSuccess, onError](const QString& path) {
    if (path.isEmpty()) return Fail(onError, "Image path null");
    // An unreadable file goes on as empty bytes, so that one check on the decoded picture follows
    // both steps.
    const QImage texture = DecodePicture(ReadFile(path).value_or(QByteArray()));
    if (texture.isNull()) return Fail(onError, "Failed to load image from path: " + path);
    DebugLogger.Log("Image loaded and displayed successfully");
    onSuccess(path, texture);
  };
  // `onError` is handed on twice: the stored copy reports a cancelled or unopened dialog, the one
  // in `load` a bad picture. The stored copy is dropped before `load` runs, so they cannot both
  // report.
  PickImagePath({this, load}, onError);
}

void AndroidPhotoPickerManager::PickImagePath(StringCallback onSuccess, StringCallback onError) {
  onImageSelectedCallback_ = std::move(onSuccess);
  onErrorCallback_ = std::move(onError);
  // With a limit of 1 the dialog answers at the first choice, so the joined text is just that
  // path.
  OpenDialog(1, &AndroidPhotoPickerManager::OnImageSelected);
}

void AndroidPhotoPickerManager::PickMultipleImages(int maxImages,
                                                   Callback<const QStringList&> onSuccess,
                                                   StringCallback onError) {
  onMultipleImagesSelectedCallback_ = std::move(onSuccess);
  onErrorCallback_ = std::move(onError);
  OpenDialog(maxImages, &AndroidPhotoPickerManager::OnMultipleImagesSelected);
}

bool AndroidPhotoPickerManager::IsPhotoPickerAvailable() const { return dialog_->CanOpen(); }

void AndroidPhotoPickerManager::OpenDialog(
    int maxImages, void (AndroidPhotoPickerManager::*answer)(const QString&)) {
  if (!IsPhotoPickerAvailable()) {
    const QString reason = "there is no pictures folder";
    DebugLogger.LogError("Error calling PhotoPickerPlugin: " + reason);
    return std::exchange(onErrorCallback_, {})("Failed to open photo picker: " + reason);
  }
  dialog_->Open(maxImages, {this, [this, answer](const QStringList& paths) {
                              // An empty list means that the player backed out, and goes to the
                              // error callback.
                              if (paths.isEmpty()) return OnImageSelectedError(kCancelled);
                              (this->*answer)(paths.join('|'));
                            }});
}

// Each answer forgets its callbacks before calling one, which may well start the next pick.

void AndroidPhotoPickerManager::OnImageSelected(const QString& path) {
  DebugLogger.Log("Image selected: " + path);
  onErrorCallback_ = {};
  std::exchange(onImageSelectedCallback_, {})(path);
}

void AndroidPhotoPickerManager::OnMultipleImagesSelected(const QString& paths) {
  DebugLogger.Log("Images selected: " + paths);
  onErrorCallback_ = {};
  // Undoes the join made for the answer: "a.png|b.png" becomes two paths again.
  std::exchange(onMultipleImagesSelectedCallback_, {})(paths.split('|'));
}

void AndroidPhotoPickerManager::OnImageSelectedError(const QString& message) {
  DebugLogger.LogError("Photo picker error: " + message);
  // Either kind of request may have been pending, so both success callbacks are cleared.
  onImageSelectedCallback_ = {};
  onMultipleImagesSelectedCallback_ = {};
  std::exchange(onErrorCallback_, {})(message);
}
