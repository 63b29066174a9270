#pragma once

#include <QImage>

#include "engine/screen.h"
#include "framework/widgets/input_field.h"

// A form for the player's picture, name and status line. A new picture is saved at once.
class ProfileForm : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A base")
  VIEW_STATE(QString, title)
  VIEW_STATE(QImage, previewImage)
  VIEW_PART(InputField, nameInput)
  VIEW_PART(InputField, statusInput)

 public:
  ProfileForm();

  Q_INVOKABLE void ChangePicture();
  Q_INVOKABLE virtual void Confirm() = 0;

 protected:
  void Present(const QString& heading, const QString& name);

 private:
  void OnCreate() override;
};
