#pragma once

#include <QStringList>

#include "engine/instance.h"

class PhotoDialog;

// Asks the player for photos. Exactly one of a request's two callbacks is called, unless a newer
// request replaces it.
class AndroidPhotoPickerManager : public Component,
                                  public SingletonPersistant<AndroidPhotoPickerManager> {
  Q_OBJECT

 public:
  // The error that stands for a dialog that was closed without a choice.
  static constexpr char kCancelled[] = "No image selected";

  // The picture comes at its own size.
  void PickImage(Callback<const QString&, const QImage&> onSuccess, StringCallback onError);
  void PickImagePath(StringCallback onSuccess, StringCallback onError);
  void PickMultipleImages(int maxImages, Callback<const QStringList&> onSuccess,
                          StringCallback onError);
  bool IsPhotoPickerAvailable() const;

  // The dialog's answers. Several paths are joined with "|".
  void OnImageSelected(const QString& path);
  void OnMultipleImagesSelected(const QString& paths);
  void OnImageSelectedError(const QString& message);

  PhotoDialog& dialog() const { return *dialog_; }

 private:
  void OnCreate() override;
  void OpenDialog(int maxImages, void (AndroidPhotoPickerManager::*answer)(const QString&));

  PhotoDialog* dialog_ = nullptr;
  StringCallback onImageSelectedCallback_;
  Callback<const QStringList&> onMultipleImagesSelectedCallback_;
  StringCallback onErrorCallback_;
};
