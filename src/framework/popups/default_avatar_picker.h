#pragma once

#include "engine/component.h"

// The built-in avatars and guild emblems, and which of each is chosen in the image popup.
class DefaultAvatarPicker : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The popup canvas adds it")
  Q_PROPERTY(QStringList pictures READ pictures NOTIFY isGuildChanged)
  VIEW_STATE(bool, isGuild)
  // The cell that is marked in the grid; -1 for none.
  VIEW_STATE(int, marked, -1)

 public:
  // Picture names. A stored avatar is an index into one of these, so their order never changes.
  static const QStringList& DefaultAvatars();
  static const QStringList& DefaultGuildAvatars();
  QStringList pictures() const { return isGuild() ? DefaultGuildAvatars() : DefaultAvatars(); }

  // `onSubmit` runs after every choice, the preselection included.
  void Show(VoidCallback onSubmit, bool guild);
  // In the grid that shows. An index beyond it chooses the first.
  Q_INVOKABLE void Select(int index);
  void SetRandom();

  int SelectedAvatar = 0;
  int SelectedGuildAvatar = 0;

  // Raised by `Show`, with whether it is for a guild: whoever knows the picture now in use
  // answers with `Select`. Unanswered, the player must choose before accepting.
  static inline Event<bool> Preselecting;

 private:
  VoidCallback callback;
};
