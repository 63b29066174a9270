#pragma once

#include "engine/component.h"

class NewAccountPanel;

// Takes the player from a profile load to the main menu: past the migration of an old profile,
// and past the new-account panel. Whatever fails on the way ends at the offline panel.
class ProfileArrival : public Component {
  Q_OBJECT

 public:
  ProfileArrival();

 private:
  void OnCreate() override;
  void BeginVersionRound();
  void GetProfileVersion();
  void Migrate();
  void OnNewlyCreated(bool oldPlayer, const QString& oldPlayerName);
  void OnProfileLoaded();
  void OnLoadFailed();

  NewAccountPanel* NewAccountUi;
  int version_rounds_ = 0;
};
