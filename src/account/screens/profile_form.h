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
  // A text that the player did not type, such as an identity provider's name, cut to the field's
  // limit as typing would have cut it.
  static void Propose(InputField* field, const QString& text);

 private:
  void OnCreate() override;
};
