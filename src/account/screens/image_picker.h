#pragma once

#include "engine/component.h"

// Serves the image popup: it opens the phone's gallery, and marks the picture that is in use.
class ImagePicker : public Component {
  Q_OBJECT

 public:
  using ImageLodedCallback = Callback<const QString& /*imagePath*/, const QImage&>;
  using FailedCallback = StringCallback;

  // The error is never empty.
  static void BrowseImage(ImageLodedCallback onSuccess, FailedCallback onFailed);
  // Opens the image popup, and makes the choice the player's picture.
  static void AskForPlayerPicture();

 private:
  void OnCreate() override;
  static void Preselect(bool guild);
};
