/*
 * Keeps its own copy of a letter and hands it to the click callback. The unread mark starts from
 * the handler's record and clears on the tap.
 */
#include "social/mail/system_mail_element.h"

#include "social/mail/system_mail_handler.h"

void SystemMailElement::Set(const QString& id, const SystemMail& message, OnClick onClick) {
  id_ = id;
  message_ = message;
  set_title(message.subject);
  set_body("...");
  set_rewardIcon(message.HasReward());
  set_unread(!SystemMailHandler::IsOpened(id));
  onClick_ = std::move(onClick);
}

void SystemMailElement::Tap() {
  set_unread(false);
  if (onClick_) onClick_(id_, message_);
}
