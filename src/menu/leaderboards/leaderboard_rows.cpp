/*
 * Reads leaderboard rows from the database and turns them into entries and display maps. Read
 * fetches a whole board and parses it according to the transport in use, while ReadOwn fetches the
 * player's single row. Both build entries through the same cell helpers, which accept arrays and
 * keyed objects and replace bad cells with defaults. Shown then formats an entry for a widget.
 */
#include "menu/leaderboards/leaderboard_rows.h"

#include <algorithm>

#include "account/player/pelmora_player.h"
#include "backend/firebase_database_client.h"
#include "engine/json.h"
#include "framework/library/extensions.h"
#include "framework/library/vl_debug_logger.h"

namespace leaderboard_rows {
namespace {

const VlDebugLogger& Logger() {
  static const VlDebugLogger logger(DebugLoggingLevel::ErrorsOnly);
  return logger;
}

// A child of a row, which is an array on the wire and an object of "0", "1" and "2" in storage.
const Json* Cell(const Json& row, int index) {
  // A row that is too short gives null for the missing cell instead of reading past its end.
  if (row.is_array()) return std::size_t(index) < row.size() ? &row[index] : nullptr;
  if (!row.is_object()) return nullptr;
  const auto found = row.find(std::to_string(index));
  return found == row.end() ? nullptr : &*found;
}

// Scores are whole numbers, which a text may hold too; anything else counts as none.
qint64 ScoreOf(const Json& row) {
  // The text "1200" gives 1200, while "abc", the fraction 12.5 and a missing cell give 0. Both
  // board parsers drop rows with a score of 0, so a malformed score removes the row from the
  // board.
  const Json* cell = Cell(row, 0);
  if (!cell) return 0;
  if (cell->is_number_integer()) return cell->get<qint64>();
  if (cell->is_string()) return QString::fromStdString(cell->get<std::string>()).toLongLong();
  return 0;
}

QString TextOf(const Json& row, int index) {
  const Json* cell = Cell(row, index);
  return cell && cell->is_string() ? QString::fromStdString(cell->get<std::string>()) : QString();
}

// The values are matched to the struct's fields by position, which puts the avatar (cell 2) before
// the name (cell 1). Reordering the fields would mix them up without a type error, as both are
// strings.
LeadrboardEntry EntryOf(const QString& uid, const Json& row) {
  return {uid, TextOf(row, 2), TextOf(row, 1), ScoreOf(row)};
}

// The limit counts from the lowest priority, so the priorities stored with the rows decide which
// 30 arrive, not the scores.
DatabaseQuery QueryOf(const QString& board) {
  return {.path = "Leaderboards_V2/" + board,
          .order = DatabaseQuery::Order::Priority,
          .limitToFirst = kRead};
}

}  // namespace

// Keeps the order of the children as it is, because it already carries the ranking.
std::vector<LeadrboardEntry> FromSnapshot(const DataSnapshot& board) {
  std::vector<LeadrboardEntry> rows;
  for (const DataSnapshot& child : board.Children()) {
    LeadrboardEntry row = EntryOf(child.key, child.value);
    if (row.Score > 0) rows.push_back(std::move(row));
  }
  return rows;
}

// Empty text and a JSON null both mean a board without rows, which is a success. Only text that
// does not parse, or that holds another kind of value such as an array, gives nullopt, and Read
// reports that as a failure.
std::optional<std::vector<LeadrboardEntry>> FromRest(const QString& text) {
  if (text.isEmpty()) return std::vector<LeadrboardEntry>();
  const std::optional<Json> board = ParseJson(text);
  if (!board || !(board->is_object() || board->is_null())) return std::nullopt;
  std::vector<LeadrboardEntry> rows;
  if (board->is_null()) return rows;
  for (const auto& [uid, row] : board->items()) {
    LeadrboardEntry entry = EntryOf(QString::fromStdString(uid), row);
    if (entry.Score >= 1) rows.push_back(std::move(entry));
  }
  // Sorting upwards and then reversing also reverses ties. A 50, B 90, C 50 sorts to A, C, B and
  // ends as B, C, A; a stable sort downwards would give B, A, C.
  std::ranges::stable_sort(rows, {}, &LeadrboardEntry::Score);
  std::ranges::reverse(rows);
  return rows;
}

void Read(const QString& board, Component* owner, const QString& logPrefix,
          Callback<const std::vector<LeadrboardEntry>&> done, VoidCallback failed) {
  // Decided before the request goes out, so the answer is parsed for the transport that was in use
  // then.
  const bool kit = FirebaseDatabaseClient::CanUseFirebaseSDK();
  FirebaseDatabaseClient::GetRawDataFromLocation(
      QueryOf(board),
      {owner,
       [=](const QString& text) {
         Logger().Log(logPrefix + " Request completed.");
         std::optional<std::vector<LeadrboardEntry>> rows = FromRest(text);
         if (!rows) {
           Logger().LogError(logPrefix + " Request is faulted.");
           return failed();
         }
         // FromRest has already turned away non-empty text that does not parse, so the second
         // parse has a value here. Its own rows are replaced, since sorting by score would
         // override the kit's order.
         if (kit) {
           // The kit keeps the database's order; only REST's rows are sorted again.
           const DataSnapshot snapshot{board, text.isEmpty() ? Json() : *ParseJson(text)};
           rows = FromSnapshot(snapshot);
         }
         if (rows->empty()) Logger().Log(logPrefix + " No data found.");
         Logger().Log(QString("%1 Data loaded successfully, child count = %2")
                          .arg(logPrefix)
                          .arg(rows->size()));
         done(*rows);
       }},
      {owner, [=] {
         Logger().LogError(logPrefix + " Request is faulted.");
         failed();
       }});
}

// A missing row and a failed request are only logged: `done` is not called for either, so a caller
// must not wait for it.
void ReadOwn(const QString& board, Component* owner, Callback<const LeadrboardEntry&> done) {
  const QString uid = PelmoraPlayer::GetUserId();
  FirebaseDatabaseClient::GetRawDataFromLocation(
      {.path = "Leaderboards_V2/" + board + "/" + uid},
      {owner,
       [=](const QString& text) {
         // The socket's read and the REST read log as their own paths do.
         const bool kit = FirebaseDatabaseClient::CanUseFirebaseSDK();
         const QString prefix = kit ? "[TryFetchLocalEntry]::" : "[TryFetchLocalEntry]:";
         const std::optional<Json> row = ParseJson(text);
         if (!kit) Logger().Log(prefix + " Request completed.");
         // A null or a bare value counts as no row. Unlike the board parsers, this lets a row with
         // a score of 0 through.
         if (!row || !row->is_structured() || row->empty()) {
           Logger().Log(prefix + " No data found.");
           return;
         }
         if (kit) {
           Logger().Log(prefix + " Request completed.");
           Logger().Log(QString("%1 Data loaded successfully, child count = %2")
                            .arg(prefix)
                            .arg(row->size()));
         }
         done(EntryOf(uid, *row));
       }},
      {owner, [] {
         Logger().LogError(FirebaseDatabaseClient::CanUseFirebaseSDK()
                               ? "[TryFetchLocalEntry]:: Request is faulted."
                               : "[TryFetchLocalEntry]: Request is faulted.");
       }});
}

// QString::replace changes the string in place, so the formats are copied first. Place 4 with the
// format "#{0}" becomes "#4". The profile link is withheld from the player's own row even when the
// caller asks for links.
QVariantMap Shown(int place, const LeadrboardEntry& row, bool profileLink,
                  const QString& scoreFormat, const QString& placeFormat) {
  const bool own = row.UserId == PelmoraPlayer::GetUserId();
  QString score = scoreFormat;
  QString shownPlace = placeFormat;
  return {{"place", shownPlace.replace("{0}", QString::number(place))},
          {"userId", row.UserId},
          {"name", row.DisplayName},
          {"score", score.replace("{0}", Extensions::ToKFormat(row.Score))},
          {"avatarUrl", row.AvatarUrl},
          {"own", own},
          {"profile", profileLink && !own}};
}

}  // namespace leaderboard_rows
