#pragma once

#include <QStringList>

#include "engine/screen.h"
#include "framework/panels/hold.h"

// The phone's photo picker on a desktop: the pictures of the user's pictures folder, and of the
// folders within it, as a grid of small pictures, the newest first.
class PhotoDialog : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A component is added to its parent")
  // The files, in the order shown.
  VIEW_STATE(QStringList, photos)
  // The folder is there but cannot be read.
  VIEW_STATE(bool, failed)
  VIEW_STATE(int, maxImages, 1)
  VIEW_STATE(QStringList, selected)

 public:
  // A folder holds at most this many photos that are shown, and this many files are looked at.
  static constexpr int kMostPhotos = 240;
  static constexpr int kMostFilesRead = 4000;

  PhotoDialog();

  bool CanOpen() const { return !folder_.isEmpty(); }
  // `done` gets the chosen paths, or none if the player backs out.
  void Open(int maxImages, Callback<const QStringList&> done);
  // For a picker that shows another folder's photos than the user's.
  void ShowFolder(const QString& folder);

  // Looks at the folder again, as after a failure.
  Q_INVOKABLE void Reload();
  // Answers at once if one picture is wanted; else ticks or unticks this one.
  Q_INVOKABLE void Choose(const QString& path);
  Q_INVOKABLE void Confirm() { Close(selected()); }
  Q_INVOKABLE void Cancel() { Close({}); }

 private:
  void OnCreate() override;
  void Close(const QStringList& paths);

  QString folder_;
  Callback<const QStringList&> done_;
  Hold backLock_;
};
