#pragma once

#include "menu/side_page.h"

// Switches the language of the whole game, for `UILanguageSelector`.
class LanguageSwitch : public QObject {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE void Select(int language) const;
};

// The side menu's settings: the preferences, and the two ways of leaving an account.
class SettingsPage : public SidePage {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The side menu adds it")
  VIEW_STATE(bool, sfx)
  VIEW_STATE(bool, music)
  VIEW_STATE(bool, newCards)
  VIEW_STATE(bool, vibrations)
  // The key of the track's title.
  VIEW_STATE(QString, track)
  VIEW_STATE(bool, isTester)

 public:
  SettingsPage() : SidePage("SettingsScreen") {}

  Q_INVOKABLE void SetSfx(bool on);
  Q_INVOKABLE void SetMusic(bool on);
  Q_INVOKABLE void SetNewCards(bool on);
  Q_INVOKABLE void SetVibrations(bool on);
  // Forwards the tracks go round; backwards they stop at the first.
  Q_INVOKABLE void NextMusic();
  Q_INVOKABLE void PreviousMusic();
  Q_INVOKABLE void ShowBlockList();
  Q_INVOKABLE void ShowAdInspector();
  Q_INVOKABLE void Logout();
  Q_INVOKABLE void DeleteAccount();

 private:
  void OnStart() override { Refresh(); }
  void Refresh();
  void PlayTrack(int index);
  void AskForCode(const QString& code);
  void DeleteProfile();
  void SignOutAndQuit();
};
