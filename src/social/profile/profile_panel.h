#pragma once

#include <QImage>

#include "framework/panels/level_two_panel.h"
#include "framework/popups/pop_up_window.h"

// The signed-in player's own profile: the picture in its frame, the name, bio, player id and the
// numbers of the profile's statistics, with the edits of name, bio and picture, sharing the id
// and buying the season pass. It keeps no copy of the profile: everything is read from, and
// written through, the signed-in player.
class ProfilePanel : public LevelTwoPanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  // False until the profile has loaded; the view shows its loading state meanwhile.
  VIEW_STATE(bool, loaded)
  VIEW_STATE(QString, playerName)
  VIEW_STATE(QString, bio)
  VIEW_STATE(bool, hasBio)
  VIEW_STATE(QString, playerId)
  VIEW_STATE(QString, avatarUrl)
  VIEW_STATE(QString, userId)
  // Held until the stored string names a picture that has loaded.
  VIEW_STATE(QImage, localAvatar)
  // The crown and the premium border.
  VIEW_STATE(bool, premium)
  VIEW_STATE(bool, seasonPassOffered)
  VIEW_STATE(QString, level)
  VIEW_STATE(int, itemsCount)
  VIEW_STATE(double, levelFill)
  VIEW_STATE(QString, levelFillText)
  VIEW_STATE(int, gamesPlayed)
  VIEW_STATE(int, gamesWon)
  VIEW_STATE(QString, winRate)
  VIEW_STATE(double, winsOverPlayed)
  VIEW_STATE(QString, kills)
  VIEW_STATE(int, friendsCount)
  VIEW_STATE(int, likesCount)
  VIEW_STATE(QString, maxGoldCollected)
  VIEW_STATE(QString, allTimeCollected)
  VIEW_STATE(QString, allTimeSpent)
  // Friend requests wait for an answer.
  VIEW_STATE(bool, FriendsRequestToggleIndicator)

 public:
  static constexpr auto kNameProduct = "pelmora_change_name";

  // From the home screen's profile card.
  static void Open();
  // Each time the home screen is switched on, and after the season pass is bought: the pass's
  // adornments follow a little later, once the purchase has reached the profile.
  static void ProfilePanelOnEnable();

  void UpdatePlayerStats();
  void UpdateBio();

  Q_INVOKABLE void ShareIdButton();
  Q_INVOKABLE void ChangePlayerName();
  Q_INVOKABLE void ShowChangePlayerNamePopup();
  Q_INVOKABLE void ChangePlayerBioStatus();
  Q_INVOKABLE void PickImage();
  Q_INVOKABLE void BuySeasonPass();
  Q_INVOKABLE void OpenFriends();

 private:
  void OnCreate() override;
  void ApplySeasonPassLooks();
  void ShowRequestsIndicator();
  // Runs `action` when the internet is reachable, and says so in a popup when it is not.
  void WhenOnline(std::function<void()> action);
  // Opens the name popup with `typed` in its field.
  void AskForName(const QString& typed);
  void SubmitName(const QString& name, const SingleLinePopUp& popup);
  void BuyNameChange(const QString& name, const SingleLinePopUp& popup);
  void SubmitAvatar(const QImage& picture, const QString& path, const SelectImagePopUp& popup);
};
