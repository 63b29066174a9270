// JSON text as the records that arrive from outside. What is read is written so that it reads back.

#include "base/catalogue/tier.h"
#include "base/profile/missions_stats.h"
#include "base/profile/profile_stats.h"
#include "base/social/profile_data.h"
#include "engine/json.h"
#include "room/room_messages.h"
#include "tools/fuzz/fuzz.h"

namespace {

template <class Record>
void TryAs(const Json& json) {
  QString error;
  // Reading may fail, but then it must say why; a refusal with an empty error counts as a fault.
  const auto record = FromJson<Record>(json, &error);
  REQUIRE(record || !error.isEmpty());
  if (!record) return;
  const QString written = ToJsonText(*record);
  const auto again = FromJsonText<Record>(written);
  // Compares the two written texts, not the input, which may be spelled differently from what the
  // writer gives. Writing a record, reading it and writing it again must change nothing.
  REQUIRE(again && ToJsonText(*again) == written);
}

// The fold tries the same value as each type in turn, so one input exercises them all.
template <class... Records>
void TryAsEach(const Json& json) {
  (TryAs<Records>(json), ...);
}

}  // namespace

void Try(std::string_view bytes) {
  const auto json = ParseJson(QByteArray(bytes.data(), bytes.size()));
  if (!json) return;
  TryAsEach<ProfileStats, MissionsStats, ProfileData, Tier>(*json);
  TryAsEach<std::map<QString, float>, std::vector<quint64>>(*json);
  TryAsEach<DrawCardsMessage, PlayerSeatChangedMessage, SendEmojiData, SendGiftData,
            SendInGameMessageData, SendInstantMessageData>(*json);
}
