/*
 * Raises the single shared note and runs its callback on confirmation.
 */
#include "framework/popups/note_message.h"

void NoteMessage::ShowMessage(const QString& messageEn, const QString& messageAr,
                              VoidCallback callback) {
  NoteMessage* note = Instance();
  note->set_messageText({messageEn, messageAr});
  note->callback_ = std::move(callback);
  note->BringToFront();
  note->set_shown(true);
}

void NoteMessage::Confirm() {
  HideMessage();
  // Emptied before the call, so a note that the callback shows keeps its own.
  std::exchange(callback_, {})();
}
