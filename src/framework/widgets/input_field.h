#pragma once

#include <QtQml/qqml.h>

#include "engine/callback.h"
#include "engine/view_state.h"

// What a `TextField` or `TextBox` shows and edits. The text is kept exactly as typed, in reading
// order, and is never read as markup.
class InputField : public QObject {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum ContentType { Standard = 0, IntegerNumber = 2, Password = 7, Pin = 8 };
  Q_ENUM(ContentType)

  VIEW_INPUT(QString, text)
  VIEW_INPUT(QString, placeholder)
  // 0 for none.
  VIEW_INPUT(int, characterLimit)
  VIEW_INPUT(ContentType, contentType, Standard)
  // Red for a moment, to say that its value was refused.
  VIEW_STATE(bool, warning)

 public:
  explicit InputField(QObject* parent = nullptr) : QObject(parent) {}

  // Takes the text as the player changed it. A numeric field keeps only digits, and makes Arabic
  // ones Western; what a keystroke or a paste would add beyond the limit is left out.
  Q_INVOKABLE void Edit(const QString& typed);
  Q_INVOKABLE void Submit() { onSubmit.Raise(text()); }

  // Only for the player's edits, not for `set_text`.
  Event<const QString&> onValueChanged;
  // The enter key.
  Event<const QString&> onSubmit;

 signals:
  // Emit it to give the field the keyboard.
  void focusRequested();

 private:
  QString WithinLimit(QString edited) const;
};
