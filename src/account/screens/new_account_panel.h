#pragma once

#include "account/screens/profile_form.h"

// The last step of making an account: the player says who they are.
class NewAccountPanel : public ProfileForm {
  Q_OBJECT

 public:
  // `nextCallback` runs once all is saved, with the loading overlay up.
  void Show(const QString& message, const QString& playerName, VoidCallback nextCallback);
  void Hide() { set_shown(false); }
  void Confirm() override;

  // Saves the name, then the status line, then the mark that the account is finished.
  static void Save(const QString& name, const QString& status, VoidCallback onSaved);

 private:
  void TakeProviderPicture();
  void Refuse(const QString& reasonKey);

  VoidCallback NextCallback;
};
