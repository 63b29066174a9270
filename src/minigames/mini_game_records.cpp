/*
 * Works on mini-game records that are already parsed: whether a definition applies to the player
 * now, which enum value a server text names, what an untyped `extra_data` field holds and where a
 * record lies in the database. Unusable input gives false, an empty value, `Unidentified` or the
 * caller's fallback instead of an error, so callers must test what they get. Server texts are
 * matched to enumerators by name through Boost.Describe, which makes the enumerators' spelling
 * part of the data format.
 */
#include "minigames/mini_game_records.h"

#include <QRegularExpression>

#include "account/player/pelmora_player.h"
#include "base/catalogue/active_window.h"
#include "engine/json.h"
#include "framework/library/extensions.h"
#include "framework/library/game_version.h"

namespace Pelmora::MiniGames {

QString NameOf(PlayType type) {
  return QString::fromLatin1(boost::describe::enum_to_string(type, "Free"));
}

namespace {

qint64 Now() { return JDateTime::NowTimestamp().value; }

// Even an empty map fails without a signed-in user who has a profile, because that test comes
// before the statistics are read.
bool CriteriaHold(const OrderedMap<MinMaxLong>& criteria) {
  if (!PelmoraPlayer::FirebaseUser() || !PelmoraPlayer::HasProfile()) return false;
  const ProfileStats& stats = PelmoraPlayer::Stats();
  for (const auto& [name, range] : criteria) {
    if (!range.InRange(Extensions::GetFieldValue(stats, name))) return false;
  }
  return true;
}

}  // namespace

bool MiniGameDefinition::IsActiveForUser() const {
  if (!active) return false;
  const qint64 now = Now();
  // A bound equal to the present moment still counts as active: only a later start or an earlier
  // end excludes the player.
  if (date_start.value > 0 && date_start.value > now) return false;
  if (date_end.value > 0 && date_end.value < now) return false;
  // Absent criteria also admit a player without a profile; criteria that are present but empty
  // don't.
  if (criteria && !CriteriaHold(*criteria)) return false;
  return CompareVersions(VL_GameVersion::Version().appVersion, min_version) >= 0;
}

std::optional<MiniGameType> MiniGameDefinition::GetMiniGameType() const {
  for (const MiniGameType type : {MiniGameType::basic, MiniGameType::webview}) {
    if (miniGame_type.compare(boost::describe::enum_to_string(type, ""), Qt::CaseInsensitive) == 0)
      return type;
  }
  return std::nullopt;
}

std::vector<QString> MiniGamesDefinitions::GetActive() const {
  std::vector<QString> ids;
  for (const auto& [id, definition] : miniGames) {
    // An entry may be null in the record, so it is tested before its definition is asked.
    if (definition && definition->IsActiveForUser()) ids.push_back(id);
  }
  return ids;
}

std::optional<MiniGameRewardType> MiniGameConfigBase::ProgressionReward::GetRewardType() const {
  for (const MiniGameRewardType type :
       {MiniGameRewardType::tickets, MiniGameRewardType::currency}) {
    if (key.compare(boost::describe::enum_to_string(type, ""), Qt::CaseInsensitive) == 0)
      return type;
  }
  return std::nullopt;
}

bool MiniGameConfigBase::TryGetDefaultLeaderboard(
    QString& leaderboardId, const MiniGameLeaderboardConfig*& leaderboardConfig) const {
  // Both outputs are reset first, so after false the caller holds an empty id and a null pointer,
  // not old values.
  leaderboardId.clear();
  leaderboardConfig = nullptr;
  // Only the first entry is looked at: when it is null the answer is false, even if later ones are
  // filled.
  if (leaderboards.empty() || !leaderboards.begin()->second) return false;
  leaderboardId = leaderboards.begin()->first;
  // Points into this config, so it is valid only while the config lives and its leaderboards stay
  // unchanged.
  leaderboardConfig = &*leaderboards.begin()->second;
  return true;
}

QString MiniGameStoreItem::Image() const {
  if (!extra_data.is_object()) return {};
  const auto found = extra_data.find("img");
  if (found == extra_data.end() || !found->is_string()) return {};
  return QString::fromStdString(found->get<std::string>());
}

StoreType MiniGameStore::GetStoreType() const {
  StoreType type = StoreType::Unidentified;
  // The match is case-sensitive: "Tickets" is found, "tickets" gives `Unidentified`.
  if (!boost::describe::enum_from_string(store_type.toStdString().c_str(), type)) {
    return StoreType::Unidentified;
  }
  return type;
}

bool MiniGameUserDataBase::ResetableEntry::IsAvailable() const {
  // An entry with no plays left counts as available once its refill time passes, though
  // `available` still reads 0.
  return available > 0 || HasReset();
}

bool MiniGameUserDataBase::ResetableEntry::HasReset() const { return reset.value < Now(); }

qint64 BasicMiniGameUserData::ExtraInteger(const QString& key, qint64 fallback, qint64 min,
                                           qint64 max) const {
  const Json* value = extra_data.Get(key);
  if (!value) return fallback;
  qint64 number = 0;
  // A fractional JSON number such as 3.0 is not an integer here and takes the fallback.
  if (value->is_number_integer()) {
    number = value->get<qint64>();
  } else if (value->is_string()) {
    bool ok = false;
    // Text like " 42 " gives 42; "4.5" or a number too large for 64 bits clears `ok`.
    number = QString::fromStdString(value->get<std::string>()).trimmed().toLongLong(&ok);
    if (!ok) return fallback;
  } else {
    return fallback;
  }
  // Out of range means the fallback, not the nearest bound: 11 in [0, 10] with fallback 0 gives 0.
  // The fallback itself is not range-checked.
  return number < min || number > max ? fallback : number;
}

std::vector<qint64> BasicMiniGameUserData::ExtraIntegers(const QString& key, qint64 min,
                                                         qint64 max) const {
  std::vector<qint64> numbers;
  const Json* value = extra_data.Get(key);
  if (!value || !value->is_array()) return numbers;
  for (const Json& element : *value) {
    // Skipped elements leave no gap, so positions can shift: [3, "4", 99, 5] in [0, 10] gives [3,
    // 5].
    if (!element.is_number_integer()) continue;
    const qint64 number = element.get<qint64>();
    if (number >= min && number <= max) numbers.push_back(number);
  }
  return numbers;
}

bool IsPlainSegment(const QString& text) {
  static const QRegularExpression plain("^[A-Za-z0-9_-]{1,64}$");
  return plain.match(text).hasMatch();
}

namespace MiniGamePaths {

QString Definitions() { return "MiniGames/Definitions"; }
QString DefinitionsVersion() { return "MiniGames/Definitions/version"; }

QString Config(const QString& miniGameId) {
  return IsPlainSegment(miniGameId) ? "MiniGames/Configs/" + miniGameId : QString();
}

QString Player(const QString& miniGameId, const QString& userId) {
  // The user id has a looser test than the game id: it must only be non-empty and hold no slash,
  // which would add a path level.
  if (!IsPlainSegment(miniGameId) || userId.isEmpty() || userId.contains('/')) return {};
  return "MiniGames/Data/" + miniGameId + "/Players/" + userId;
}

QString LeaderboardBucket(const QString& miniGameId, const QString& leaderboardId,
                          const QString& bucket) {
  if (!IsPlainSegment(miniGameId) || !IsPlainSegment(leaderboardId)) return {};
  return "MiniGames/Data/" + miniGameId + "/Leaderboards/" + leaderboardId + "/" + bucket;
}

QString Resource(const QString& miniGameId, const QString& name) {
  // The result has the form of the keys in `MiniGameTemplates`, whose `Make` answers an empty path
  // with null.
  return IsPlainSegment(miniGameId) && IsPlainSegment(name) ? "minigames/" + miniGameId + "/" + name
                                                            : QString();
}

}  // namespace MiniGamePaths

}  // namespace Pelmora::MiniGames
