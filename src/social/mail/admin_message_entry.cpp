/*
 * Holds one row's notice id and read state, and derives the indicator and the dimming from that
 * state. A tap marks the row read before calling back, so a count made in the callback already
 * leaves it out.
 */
#include "social/mail/admin_message_entry.h"

void AdminMessageEntry::Set(const QString& messageId, const QString& title,
                            std::function<void(QString)> onTap) {
  messageId_ = messageId;
  set_Title(title);
  SetRead(false);
  onTap_ = std::move(onTap);
}

void AdminMessageEntry::SetRead(bool read) {
  read_ = read;
  set_Indicator(!read);
  set_alpha(read ? kReadAlpha : 1);
}

void AdminMessageEntry::Tap() {
  SetRead(true);
  if (onTap_) onTap_(messageId_);
}
