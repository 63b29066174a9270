#pragma once

#include <QString>
#include <QVariantMap>
#include <optional>
#include <vector>

#include "engine/callback.h"
#include "framework/library/object_pooler.h"

struct DataSnapshot;

// One row of a board as the server writes it under "Leaderboards_V2/<board>/<player id>":
// [score, display name, avatar string].
struct LeadrboardEntry {
  QString UserId;
  QString AvatarUrl;
  QString DisplayName;
  qint64 Score = 0;
};

namespace leaderboard_rows {

constexpr int kRead = 30;

// A board as the kit delivers it, in priority order: every child with a score above 0.
std::vector<LeadrboardEntry> FromSnapshot(const DataSnapshot& board);
// A board as REST delivers it, an object from player id to its row: the rows with a score of at
// least 1, highest first, and equal scores in the reverse of their delivery order. Null for text
// that is not such an object.
std::optional<std::vector<LeadrboardEntry>> FromRest(const QString& text);

// The first rows of "Leaderboards_V2/<board>" by whichever transport the probe found; `done` gets
// no rows for an empty board. `logPrefix` begins the log lines, such as
// "[FetchLeaderboard]:: Request completed.".
void Read(const QString& board, Component* owner, const QString& logPrefix,
          Callback<const std::vector<LeadrboardEntry>&> done, VoidCallback failed);
// The player's own row of a board; nothing when there is none.
void ReadOwn(const QString& board, Component* owner, Callback<const LeadrboardEntry&> done);

// What a row widget shows: {place, userId, name, score, avatarUrl, own, profile}.
QVariantMap Shown(int place, const LeadrboardEntry& row, bool profileLink,
                  const QString& scoreFormat = "{0}", const QString& placeFormat = "{0}");

}  // namespace leaderboard_rows

// A row of a board as a pooled widget: reused for one player after another, it shows what
// `leaderboard_rows::Shown` says of its row.
class LeaderboardEntry : public PoolObjectBase {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A board adds it")
  VIEW_STATE(QVariantMap, entry)

 public:
  void SetEntry(int place, const LeadrboardEntry& row, bool profileLink,
                const QString& scoreFormat = "{0}", const QString& placeFormat = "{0}") {
    set_entry(leaderboard_rows::Shown(place, row, profileLink, scoreFormat, placeFormat));
  }
};
