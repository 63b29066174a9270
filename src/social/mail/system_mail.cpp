/*
 * Converts the mail JSON into pairs of id and letter, all or nothing, so that callers never see
 * part of a mailbox.
 */
#include "social/mail/system_mail.h"

#include "engine/json.h"

std::optional<SystemMailBox> ReadSystemMail(const QString& text, QString* error) {
  if (text.isEmpty()) return SystemMailBox{};
  const std::optional<Json> json = ParseJson(text);
  if (json && json->is_null()) return std::nullopt;
  SystemMailBox box;
  if (!json || !json->is_object()) {
    if (error) *error = "the mail is not a JSON object";
    return box;
  }
  for (const auto& [id, value] : json->items()) {
    QString why;
    std::optional<SystemMail> mail = FromJson<SystemMail>(value, &why);
    if (!mail) {
      if (error) *error = QString::fromStdString(id) + ": " + why;
      // If the third letter fails to convert, the two already read are dropped with it.
      return SystemMailBox{};
    }
    box.emplace_back(QString::fromStdString(id), std::move(*mail));
  }
  return box;
}
