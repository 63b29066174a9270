#pragma once

#include <QStringList>

#include "engine/screen.h"
#include "framework/panels/hold.h"

// The file dialog that stands for the phone's photo picker: a folder's pictures and sub-folders.
class PhotoDialog : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A component is added to its parent")
  VIEW_STATE(QString, folder)
  // Each is {name, path, isFolder}, the folders first.
  VIEW_STATE(QVariantList, entries)
  VIEW_STATE(bool, canGoUp)
  VIEW_STATE(int, maxImages, 1)
  VIEW_STATE(QStringList, selected)

 public:
  // It first shows the user's pictures folder, and later the folder where it was left.
  PhotoDialog();

  bool CanOpen() const;
  // `done` gets the chosen paths, or none if the player backs out.
  void Open(int maxImages, Callback<const QStringList&> done);

  Q_INVOKABLE void Browse(const QString& path);
  Q_INVOKABLE void GoUp();
  // Answers at once if one picture is wanted; else ticks or unticks this one.
  Q_INVOKABLE void Choose(const QString& path);
  Q_INVOKABLE void Confirm() { Close(selected()); }
  Q_INVOKABLE void Cancel() { Close({}); }

 private:
  void OnCreate() override;
  void Close(const QStringList& paths);

  Callback<const QStringList&> done_;
  Hold backLock_;
};
