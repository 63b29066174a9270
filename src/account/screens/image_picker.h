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
  // Marks the default picture that `avatarUrl` names in the picker, if it names one. The player's
  // own is marked here; the guild's, by the guild manager.
  static void Preselect(const QString& avatarUrl);

 private:
  void OnCreate() override;
};
