/*
 * Reads threads and messages out of stored JSON and keeps the device's list of reported messages.
 * A record is first brought into array form, then each place is converted on its own, and one bad
 * place refuses the whole record. Numbers and flags go through text, so a value reads the same
 * whether it was stored as itself or as a text. The reported list changes in memory only, so a
 * caller must call Save after Add or CleanUp to keep the change.
 */
#include "social/chat/threads/thread_records.h"

#include "engine/stored_settings.h"

namespace {

// A place of a record as its text: a JSON true reads as "True".
std::optional<QString> TextOf(const Json& value) {
  if (value.is_string()) return QString::fromStdString(value.get<std::string>());
  if (value.is_boolean()) return QString(value.get<bool>() ? "True" : "False");
  // Whole numbers must be tested before numbers in general. As a double, 1700000000000 would
  // become "1.7e+12", which IntegerOf cannot read back.
  if (value.is_number_integer()) return QString::number(value.get<qint64>());
  if (value.is_number()) return QString::number(value.get<double>());
  // Null, an object or an array has no text, and IntegerOf and FlagOf pass that on as none.
  return std::nullopt;
}

// Both 5 and " 5 " give 5, while "5.5", "True" and an empty text give none. The bounds are
// inclusive.
std::optional<qint64> IntegerOf(const Json& value, qint64 lowest, qint64 highest) {
  const std::optional<QString> text = TextOf(value);
  if (!text) return std::nullopt;
  bool ok = false;
  const qint64 number = text->trimmed().toLongLong(&ok);
  if (!ok || number < lowest || number > highest) return std::nullopt;
  return number;
}

// The range is checked before the cast, so 3000000000 gives none instead of a wrapped number.
std::optional<int> Int32Of(const Json& value) {
  const auto number =
      IntegerOf(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
  return number ? std::optional<int>(int(*number)) : std::nullopt;
}

// Case does not matter, but only the two words count: 1 or "yes" gives none.
std::optional<bool> FlagOf(const Json& value) {
  const std::optional<QString> text = TextOf(value);
  if (!text) return std::nullopt;
  const QString lower = text->toLower();
  if (lower == "true") return true;
  if (lower == "false") return false;
  return std::nullopt;
}

// A place of the list's records, by name.
enum Place : size_t {
  // Each name's value is its index in the stored array, so this order must match the stored one.
  // kPlaces comes last and thereby equals the number of places, 11.
  kNumericId,
  kTitle,
  kDateCreated,
  kPinned,
  kInputEnabled,
  kLimitedUsersOnly,
  kCreatorId,
  kMessageCounter,
  kLastMessage,
  kLastSenderId,
  kLastSenderAvatar,
  kPlaces
};

// The kit hands an array over as an object keyed "0", "1" and on.
Json AsArray(const Json& record) {
  if (record.is_array() || !record.is_object()) return record;
  Json array = Json::array();
  // Copying stops at the first missing key: "0", "1" and "3" give two places, which the callers'
  // size checks can then refuse.
  for (size_t i = 0; record.contains(std::to_string(i)); ++i)
    array.push_back(record[std::to_string(i)]);
  return array;
}

}  // namespace

std::optional<ChatThread> ChatThread::FromRecord(const QString& id, const Json& stored) {
  const Json record = AsArray(stored);
  // A longer record passes, and its extra places are ignored.
  if (!record.is_array() || record.size() < kPlaces) return std::nullopt;
  const auto numericId = Int32Of(record[kNumericId]);
  const auto title = TextOf(record[kTitle]);
  const auto created = IntegerOf(record[kDateCreated], std::numeric_limits<qint64>::min(),
                                 std::numeric_limits<qint64>::max());
  const auto pinned = FlagOf(record[kPinned]);
  const auto input = FlagOf(record[kInputEnabled]);
  const auto limited = FlagOf(record[kLimitedUsersOnly]);
  const auto creator = TextOf(record[kCreatorId]);
  const auto counter = Int32Of(record[kMessageCounter]);
  const auto last = TextOf(record[kLastMessage]);
  const auto sender = TextOf(record[kLastSenderId]);
  const auto avatar = TextOf(record[kLastSenderAvatar]);
  // This asks whether each place converted, not what it holds: an empty text, a 0 or a false is
  // accepted.
  if (!numericId || !title || !created || !pinned || !input || !limited || !creator || !counter ||
      !last || !sender || !avatar) {
    return std::nullopt;
  }
  return ChatThread{.Id = id,
                    .NumericId = *numericId,
                    .Title = *title,
                    .DateCreated = JDateTime(*created),
                    .Pinned = *pinned,
                    .InputEnabled = *input,
                    .LimitedUsersOnly = *limited,
                    .CreatorId = *creator,
                    .MessageCounter = *counter,
                    .LastMessage = *last,
                    .LastSenderId = *sender,
                    .LastSenderAvatar = *avatar};
}

std::optional<ThreadMessage> ThreadMessage::FromRecord(const QString& id, const Json& stored) {
  const Json record = AsArray(stored);
  // The text must be a real JSON string, since it is read below without TextOf. The size is tested
  // before any place is touched.
  if (!record.is_array() || record.size() < 3 || !record[0].is_string()) return std::nullopt;
  Json sender = record[1];
  // A text that does not parse becomes null, which the array check below refuses.
  if (sender.is_string())
    sender = ParseJson(QString::fromStdString(sender.get<std::string>())).value_or(Json());
  sender = AsArray(sender);
  if (!sender.is_array() || sender.size() < 5) return std::nullopt;
  const auto time = IntegerOf(record[2], 0, std::numeric_limits<qint64>::max());
  const auto userId = TextOf(sender[0]), name = TextOf(sender[1]), avatar = TextOf(sender[2]);
  // A null look counts as 0, but one that is present and not a 32-bit number refuses the message.
  const auto look = [](const Json& value) -> std::optional<int> {
    return value.is_null() ? 0 : Int32Of(value);
  };
  const auto bubble = look(sender[3]), fontColor = look(sender[4]);
  if (!time || !userId || !name || !avatar || !bubble || !fontColor) return std::nullopt;
  // The stored sender has the name before the avatar, while UserInfo is filled avatar first, so
  // the two must not be matched by position.
  return ThreadMessage{
      .MessageId = id,
      .Message = QString::fromStdString(record[0].get<std::string>()),
      .SenderInfo = {.UserId = *userId, .AvatarUrl = *avatar, .DisplayName = *name},
      .DateCreated = JDateTime(*time),
      .Bubble = *bubble,
      .FontColor = *fontColor};
}

QString RequestStatus::Name(int status) {
  switch (status) {
    case Successful:
      return "Successful";
    case Failed:
      return "Failed";
    case Unauthorized:
      return "Unauthorized";
  }
  return QString::number(status);
}

// The list is replaced only when the text parses. Entries that CleanUp drops here stay in the
// setting until the next Save.
void ThreadReporting::Load() {
  const QString text = StoredSettings::GetString(kSetting, {});
  if (text.isEmpty()) return;
  if (const auto stored = FromJsonText<ThreadReporting>(text))
    ReportedThreads = stored->ReportedThreads;
  CleanUp();
}

void ThreadReporting::Save() const { StoredSettings::SetString(kSetting, ToJsonText(*this)); }

// An entry created at 1000 goes once the clock reaches 86401000, the exact end of its day
// included.
void ThreadReporting::CleanUp() {
  const qint64 now = JDateTime::NowTimestamp().value;
  std::erase_if(ReportedThreads, [now](const ThreadReportingInfo& entry) {
    return now >= entry.TimeCreated.value + kLastsMs;
  });
}

// The pointer leads into ReportedThreads, so it must not be kept across Add, CleanUp or Load,
// which can move or remove entries.
const ThreadReportingInfo* ThreadReporting::Find(const QString& threadId) const {
  const auto entry = std::ranges::find(ReportedThreads, threadId, &ThreadReportingInfo::ThreadId);
  return entry == ReportedThreads.end() ? nullptr : &*entry;
}

// For a thread that already has an entry, `timeCreated` is ignored, so further reports do not
// prolong its day.
void ThreadReporting::Add(const QString& threadId, JDateTime timeCreated,
                          const QString& messageId) {
  const auto entry = std::ranges::find(ReportedThreads, threadId, &ThreadReportingInfo::ThreadId);
  if (entry != ReportedThreads.end()) return entry->HiddenMessagesIds.push_back(messageId);
  ReportedThreads.push_back({threadId, timeCreated, {messageId}});
}
