/*
 * Declares a screen that serves one sign-in request at a time, from Open to the Close behind both
 * of its buttons.
 */
#pragma once

#include "engine/screen.h"
#include "framework/panels/hold.h"
#include "framework/widgets/input_field.h"
#include "kits/sign_in/local_identity.h"

// What the desktop shows where a phone would open a provider's sign-in page.
class ProviderDialog : public Screen {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("There is only one")
  VIEW_STATE(QString, provider)
  VIEW_PART(InputField, nameInput)
  VIEW_PART(InputField, emailInput)

 public:
  ProviderDialog();

  Q_INVOKABLE void Confirm();
  // Answers with no user at all, which differs from a user with empty fields.
  Q_INVOKABLE void Cancel() { Close({}); }

 private:
  void OnCreate() override;
  void Open(const QString& provider, LocalIdentity::Answer done);
  void Close(const std::optional<ProviderUser>& user);

  // Empty except while a request waits.
  LocalIdentity::Answer done_;
  Hold back_lock_;
};
