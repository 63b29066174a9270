/*
 * Offers built-in avatars or guild emblems and keeps the chosen index of each. Show sets the grid
 * and the callback, then asks listeners for the picture in use. Select, called in answer or from
 * the grid, stores the index and runs the callback.
 */
#include "framework/popups/default_avatar_picker.h"

#include "engine/random.h"

namespace {

constexpr int kAvatars = 24;
constexpr int kEmblems = 12;

QStringList Numbered(const QString& family, int count) {
  QStringList names;
  for (int index = 0; index < count; ++index) names << family + '/' + QString::number(index);
  return names;
}

}  // namespace

const QStringList& DefaultAvatarPicker::DefaultAvatars() {
  static const QStringList names = Numbered("avatars", kAvatars);
  return names;
}

const QStringList& DefaultAvatarPicker::DefaultGuildAvatars() {
  static const QStringList names = Numbered("emblems", kEmblems);
  return names;
}

void DefaultAvatarPicker::Show(VoidCallback onSubmit, bool guild) {
  callback = std::move(onSubmit);
  set_isGuild(guild);
  set_marked(-1);
  // Raised last: a listener may call Select before this returns, and that needs the callback, the
  // grid and the cleared mark in place.
  Preselecting.Raise(guild);
}

void DefaultAvatarPicker::Select(int index) {
  // With 24 avatars, 24 or -1 becomes 0.
  if (index < 0 || index >= pictures().size()) index = 0;
  (isGuild() ? SelectedGuildAvatar : SelectedAvatar) = index;
  set_marked(index);
  callback();
}

void DefaultAvatarPicker::SetRandom() { SelectedAvatar = Random::Shared().Range(0, kAvatars); }
