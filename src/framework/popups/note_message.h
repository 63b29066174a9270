#pragma once

#include "engine/screen.h"
#include "framework/panels/app_service.h"

// A plain note with one button, apart from the shared popup card and the back lock.
class NoteMessage : public Screen, public AppService<NoteMessage> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("There is only one")
  // English, then Arabic.
  VIEW_STATE(QStringList, messageText)

 public:
  NoteMessage() : Screen(Layer::Dialog, false) {}

  static void ShowMessage(const QString& messageEn, const QString& messageAr,
                          VoidCallback callback = {});
  static void HideMessage() { Instance()->set_shown(false); }

  Q_INVOKABLE void Confirm();

 private:
  VoidCallback callback_;
};
