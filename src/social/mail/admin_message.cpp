/*
 * Turns a JSON object, keyed by notice id, into notices, and keeps the read marks in the stored
 * settings. Each notice is an array of positional values that must all convert, or it is dropped
 * without stopping the others.
 */
#include "social/mail/admin_message.h"

#include "base/catalogue/active_window.h"
#include "engine/json.h"
#include "engine/stored_settings.h"

namespace {

constexpr int kValues = 6;

// A value in its text form: a text as it is, a number as written.
std::optional<QString> AsText(const Json& value) {
  if (value.is_string()) return QString::fromStdString(value.get<std::string>());
  if (value.is_number()) return QString::fromStdString(value.dump());
  return std::nullopt;
}

std::optional<AdminMessage> Read(const QString& id, const Json& values) {
  // Values past the sixth are ignored, so a longer array still reads.
  if (!values.is_array() || values.size() < kValues) return std::nullopt;
  std::vector<QString> texts;
  for (int i = 0; i < kValues; ++i) {
    const auto text = AsText(values[i]);
    if (!text) return std::nullopt;
    texts.push_back(*text);
  }
  bool whole = false;
  // The amount may be stored as 5 or "5", but 5.0 becomes the text "5.0" and makes the notice
  // unreadable.
  const int coins = texts[2].toInt(&whole);
  if (!whole || CompareVersions(texts[4], texts[4]) != 0 ||
      CompareVersions(texts[5], texts[5]) != 0) {
    return std::nullopt;
  }
  return AdminMessage{.Id = id,
                      .Title = texts[0],
                      .Message = texts[1],
                      .CoinsAmount = coins,
                      .GiftId = texts[3],
                      .MinVersion = texts[4],
                      .MaxVersion = texts[5]};
}

}  // namespace

bool AdminMessage::IsActive() const {
  // The mark counts by its presence; the stored value is not looked at.
  return IsAppVersionWithin(MinVersion, MaxVersion) && !StoredSettings::HasKey(Id);
}

std::vector<AdminMessage> ReadAdminMessages(const QString& text, int* skipped) {
  std::vector<AdminMessage> messages;
  if (skipped) *skipped = 0;
  const std::optional<Json> json = text.isEmpty() ? std::nullopt : ParseJson(text);
  if (!json || !json->is_object()) {
    // A value that is no object, such as a lone 5, counts as one unreadable notice.
    if (skipped && json && !json->is_null()) *skipped = 1;
    return messages;
  }
  for (const auto& [key, values] : json->items()) {
    if (auto message = Read(QString::fromStdString(key), values)) {
      messages.push_back(std::move(*message));
    } else if (skipped) {
      ++*skipped;
    }
  }
  return messages;
}

void MarkAdminMessageRead(const QString& id) { StoredSettings::SetInt(id, 1); }
