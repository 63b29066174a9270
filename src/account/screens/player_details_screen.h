#pragma once

#include "account/screens/profile_form.h"

// The same form filled from the profile, which goes on to the menu once the name is saved.
class PlayerDetailsScreen : public ProfileForm {
  Q_OBJECT

 public:
  // `submit` runs as the saving begins, `fail` if the name is not taken.
  void Init(VoidCallback submit, VoidCallback fail);
  void Confirm() override;

 private:
  VoidCallback submit_;
  VoidCallback fail_;
};
