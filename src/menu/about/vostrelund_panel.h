#pragma once

#include "framework/widgets/input_field.h"
#include "menu/side_page.h"

// The about page: the version, the studio's pages and other games, and a contact form.
class VostrelundPanel : public SidePage {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The side menu adds it")
  VIEW_PART(InputField, name)
  VIEW_PART(InputField, email)
  VIEW_PART(InputField, message)
  VIEW_STATE(QString, textVersions)
  VIEW_STATE(bool, sending)

 public:
  VostrelundPanel();
  // "Facebook", "Tessik" and so on.
  Q_INVOKABLE void OpenLink(const QString& site) const;
  Q_INVOKABLE void Send();

 private:
  void OnStart() override;
  void UpdatePlaceholders();
  void OnSent(bool delivered);
};
