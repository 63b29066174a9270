/*
 * Reads and rewrites the avatar text by splitting it at each # and parsing fields only when asked.
 * Missing or unreadable fields fall back to defaults, as the text may hold anything. Rewrites
 * return a new string and leave this object unchanged.
 */
#include "base/social/avatar_string.h"

#include "engine/files.h"
#include "engine/text.h"
#include "game/looks/unlockables.h"

namespace {

QString ThreeDigits(qint64 number) { return Format("{0:D3}", number); }

int FrameCount() { return static_cast<int>(Unlockables::Shipped().Frames.size()); }

}  // namespace

AvatarString::AvatarString(const QString& text) {
  if (!text.isEmpty() && text != "---") fields_ = text.split('#');
}

QString AvatarString::First(int index) { return Format("1#{0}#000", index); }

std::optional<int> AvatarString::Number(Field field) const {
  bool readable = false;
  // A field beyond the end reads as an empty string, which fails to parse, so short texts need no
  // length check. "004" reads as 4.
  const int number = fields_.value(field).toInt(&readable);
  return readable ? std::optional(number) : std::nullopt;
}

std::optional<int> AvatarString::Index() const {
  const auto index = Number(kIndex);
  return index ? std::optional(std::max(*index, 0)) : std::nullopt;
}

QString AvatarString::BuiltInAvatar() const { return BuiltIn("avatars/"); }
QString AvatarString::BuiltInEmblem() const { return BuiltIn("emblems/"); }

QString AvatarString::BuiltIn(const QString& family) const {
  const QString name = family + QString::number(Index().value_or(0));
  return HasPicture() && Content::HasPicture(name) ? name : family + "default";
}

int AvatarString::FrameIndex() const {
  const int index = HasFrame() ? Number(kFrame).value_or(0) : 0;
  return index >= 0 && index < FrameCount() ? index : 0;
}

int AvatarString::FrameLevel() const { return std::max(Number(kLevel).value_or(0), 0); }

bool AvatarString::Wears(const QString& frameId) const {
  const auto index = Number(kFrame);
  if (!HasFrame() || !index) return false;
  const auto* frame = Unlockables::Shipped().Find<Frame>(std::clamp(*index, 0, FrameCount() - 1));
  return frame && frame->Id == frameId;
}

QString AvatarString::WithBuiltIn(int index) const { return WithPicture("1", ThreeDigits(index)); }

QString AvatarString::WithUpload(int placeholder) const {
  // A readable index proves that the field exists, and its text is kept as written.
  return WithPicture("0", Number(kIndex) ? fields_[kIndex] : ThreeDigits(placeholder));
}

QString AvatarString::WithPicture(const QString& kind, const QString& index) const {
  // Version 001 becomes 002, and a missing or negative one becomes 000. The sum is 64-bit, so the
  // largest int cannot overflow.
  const qint64 version = std::max(Number(kVersion).value_or(-1), -1) + qint64(1);
  return (QStringList{kind, index, ThreeDigits(version)} + fields_.mid(kFrame)).join('#');
}

std::optional<QString> AvatarString::WithFrame(int index, int level) const {
  // The three picture fields must exist before they are copied. Frame 7 at level 2 turns 0#004#001
  // into 0#004#001#7#0#2.
  if (fields_.size() <= kVersion) return {};
  return Format("{0}#{1}#{2}#{3}", fields_.first(kFrame).join('#'), index, int(index < 0), level);
}
