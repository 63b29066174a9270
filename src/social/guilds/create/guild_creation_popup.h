#pragma once

#include <QImage>

#include "base/social/guild_records.h"
#include "framework/panels/level_three_panel.h"
#include "framework/widgets/input_field.h"

// The form with which a player founds a guild for gems, and with which its leader changes its
// name, description, privacy and picture. It only asks: the server's reply and the guild's live
// records bring the changes back.
class GuildCreationPopup : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  VIEW_PART(InputField, nameInputField)
  VIEW_PART(InputField, descriptionInputField)
  VIEW_STATE(QString, title)
  VIEW_STATE(bool, isShowForCreate, true)
  // A `GuildPrivacy`: `Public`, `Private` or `Closed`.
  VIEW_STATE(int, guildPrivacy)
  VIEW_STATE(int, price)
  // The picture shown: a built-in emblem's art, or the chosen photo; neither before a choice.
  VIEW_STATE(QString, selectedEmblem)
  VIEW_STATE(QImage, selectedImage)
  VIEW_STATE(bool, hasPicture)
  // The guild's picture as it stands, until another is chosen.
  VIEW_STATE(QString, currentAvatarUrl)
  VIEW_STATE(QString, guildId)
  VIEW_STATE(int, level, 1)

 public:
  // As long as a guild's name may be.
  static constexpr int kLongestName = 24;
  static constexpr int kShortestName = 3;
  static constexpr int kLongestDescription = 150;

  GuildCreationPopup();

  // Fills the form afresh and slides it in; `Open` also has the back key and a tap beside it
  // close it, as its opener wants.
  void Show(bool isShowForCreate);
  void Open(bool isShowForCreate);
  // The guild as the server last answered for it.
  const GuildProfileData& Guild() const { return guild_; }

  // The image choice's answer: a photo with its file name, or none for a built-in emblem.
  void SetImage(const QImage& image, const QString& path);
  // After a create or an update, while the veil is up.
  void UploadImage(const QImage& image, const QString& path);

  // The avatar string after a change of picture: the guild's first, or the next revision.
  static QString NextAvatarString(const QString& current, bool builtIn, int index);

  Q_INVOKABLE void SelectImage();
  Q_INVOKABLE void PickPrivacy(int privacy);
  Q_INVOKABLE void CreateButton();
  Q_INVOKABLE void UpdateButton();
  Q_INVOKABLE void CloseButton();

  // Told each time the server answers with the guild's record.
  Event<const GuildProfileData&> GuildChanged;

 private:
  void OnCreate() override;
  void Fill(bool isShowForCreate);
  bool NamesPass(bool asFailure);
  void Created(const GuildProfileData& guild);
  void Updated(const GuildProfileData& guild);
  void StoreAvatar(const QString& avatarString);
  void PictureFailed();
  static int SelectedGuildAvatar();

  QImage image_;
  QString path_;
  bool imageSelected_ = false;
  // The guild is founded but its picture was not stored: a new submit tries only that again.
  bool pictureOwed_ = false;
  GuildProfileData guild_;
};
