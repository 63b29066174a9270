/*
 * Overwrites a row's whole content, so a reused one shows nothing old.
 */
#include "social/support/support_entry.h"

void SupportEntry::Set(const QString& title, const QString& body, std::function<void()> onTap) {
  set_title(title);
  set_body(body);
  set_fromSupport(false);
  onTap_ = std::move(onTap);
}
