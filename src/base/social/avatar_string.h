#pragma once

#include <QStringList>
#include <optional>

// The text "AvatarUrl" that says which picture and frame a player or a guild shows:
//
//   kind # index # version [ # frame # sign # level ]        such as 0#004#001#7#0#2
//
// Kind 0 is an uploaded picture, with the built-in one of `index` standing in while it loads; any
// other kind is that built-in one. Other players write these, so every reader takes any text.
class AvatarString {
 public:
  explicit AvatarString(const QString& text);

  // A new account's string.
  static QString First(int index);

  // "" and "---" stand for no avatar.
  bool IsEmpty() const { return fields_.isEmpty(); }
  // False when the kind is no number: the default avatar is shown then.
  bool HasPicture() const { return Number(kKind).has_value(); }
  bool IsUploaded() const { return Number(kKind) == 0; }
  // Absent when it is no number. A negative one reads as 0.
  std::optional<int> Index() const;
  // Of the uploaded picture, as the storage cache knows it.
  QString Version() const { return fields_.value(kVersion); }

  // The name of the built-in picture; the default one when the string names none that exists.
  QString BuiltInAvatar() const;
  QString BuiltInEmblem() const;

  bool HasFrame() const { return fields_.size() > kSign; }
  bool IsFrameReadable() const { return !HasFrame() || Number(kFrame).has_value(); }
  // Always inside the catalogue's frame list: 0, the plain frame, for any other.
  int FrameIndex() const;
  int FrameLevel() const;
  bool Wears(const QString& frameId) const;

  // A change of picture counts the version up and keeps the frame.
  QString WithBuiltIn(int index) const;
  // `placeholder` is used only when the string has no index of its own.
  QString WithUpload(int placeholder) const;
  // Absent when there is no picture to put a frame round.
  std::optional<QString> WithFrame(int index, int level) const;

  // Where the storage keeps a player's upload, and the thumbnail that it makes of it.
  static QString UploadName(const QString& userId) { return userId + ".jpg"; }
  static QString PicturePath(const QString& userId) { return "Thumbs/" + UploadName(userId); }
  static QString ThumbnailPath(const QString& userId) {
    return "Thumbs/thumbs/thumb@256_" + UploadName(userId);
  }

 private:
  enum Field { kKind, kIndex, kVersion, kFrame, kSign, kLevel };

  std::optional<int> Number(Field field) const;
  QString BuiltIn(const QString& family) const;
  QString WithPicture(const QString& kind, const QString& index) const;

  QStringList fields_;
};
