#pragma once

#include <QString>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "base/catalogue/item.h"
#include "base/catalogue/reward_data.h"
#include "engine/ordered_map.h"
#include "engine/record.h"
#include "framework/library/j_date_time.h"

// The mini-games' records, as the server writes them under "MiniGames": the definitions of which
// games run and for whom, one config per game, one data record per player and game, and the
// bucketed leaderboards. The client only reads them; every change goes through a cloud call.

namespace Pelmora::MiniGames {

enum class MiniGameType { basic, webview };
enum class MiniGameRewardType { tickets, currency };
enum class StoreType { Unidentified, Tickets, Currency, Items };
// How a play was paid; its name goes with the "MG_Played" analytics event.
enum class PlayType { Free, Rewarded, Ticket };
NAMED_ENUM(MiniGameType, basic, webview)
NAMED_ENUM(MiniGameRewardType, tickets, currency)
NAMED_ENUM(StoreType, Unidentified, Tickets, Currency, Items)
NAMED_ENUM(PlayType, Free, Rewarded, Ticket)
QString NameOf(PlayType type);

struct MinMaxLong {
  qint64 min = 0;
  qint64 max = 0;
  bool InRange(qint64 value) const { return min <= value && value <= max; }
  RECORD(MinMaxLong, min, max)
};

struct MiniGameDefinition {
  bool active = false;
  JDateTime date_start;  // 0 or below: no start bound.
  JDateTime date_end;    // 0 or below: no end bound.
  // Each name is a statistics field whose value must lie in the range.
  std::optional<OrderedMap<MinMaxLong>> criteria;
  QString miniGame_type;  // A `MiniGameType` name, in any letter case.
  QString min_version;    // Two to four dot-separated numbers.

  // Active, started, not ended, the player in every criterion, the app recent enough.
  bool IsActiveForUser() const;
  // Nothing for a text that names no type.
  std::optional<MiniGameType> GetMiniGameType() const;

  RECORD(MiniGameDefinition, active, date_start, date_end, criteria, miniGame_type, min_version)
};

struct MiniGamesDefinitions {
  int version = 0;
  OrderedMap<std::optional<MiniGameDefinition>> miniGames;

  // The ids active for the player, in the record's order.
  std::vector<QString> GetActive() const;

  RECORD(MiniGamesDefinitions, version, miniGames)
};

struct MiniGameLeaderboardPrize {
  MinMaxLong rank_bounds;
  std::vector<Pelmora_RewardItemData> rewards;
  RECORD(MiniGameLeaderboardPrize, rank_bounds, rewards)
};

struct MiniGameLeaderboardConfig {
  int bucket_count = 1;
  std::map<QString, QString> title;
  std::vector<MiniGameLeaderboardPrize> prize_table;
  RECORD(MiniGameLeaderboardConfig, bucket_count, title, prize_table)
};

struct MiniGameConfigBase {
  struct ProgressionReward {
    QString key;  // "tickets" or "currency"; it also names the reward's icon.
    int value = 0;
    std::optional<MiniGameRewardType> GetRewardType() const;
    RECORD(ProgressionReward, key, value)
  };
  struct Mission {
    int threshold = 1;
    ProgressionReward reward;
    RECORD(Mission, threshold, reward)
  };
  struct Progression {
    int repeats = 0;  // Further passes after the first; negative: without end.
    std::vector<Mission> missions;
    RECORD(Progression, repeats, missions)
  };

  virtual ~MiniGameConfigBase() = default;

  OrderedMap<std::optional<MiniGameLeaderboardConfig>> leaderboards;
  OrderedMap<Progression> progression;  // Keyed by a missions criterion.
  int max_free_entries = 0;
  int max_rewarded_entries = 0;
  int leaderboard_shift = 0;

  // The first leaderboard; false when there is none.
  bool TryGetDefaultLeaderboard(QString& leaderboardId,
                                const MiniGameLeaderboardConfig*& leaderboardConfig) const;

  RECORD(MiniGameConfigBase, leaderboards, progression, max_free_entries, max_rewarded_entries,
         leaderboard_shift)
};

struct MiniGameStoreItem {
  QString id;
  int amount = 0;
  qint64 price = 0;
  Item::CurrencyTypes currency = Item::CurrencyTypes::Coin;
  nlohmann::ordered_json extra_data;  // "img": the file-storage path of its picture.
  // The picture's path; empty when the item has none, and is then not shown.
  QString Image() const;
  RECORD(MiniGameStoreItem, id, amount, price, currency, extra_data)
};

struct MiniGameStore {
  int version = 0;
  QString store_type;  // A `StoreType` name, in its exact case.
  std::vector<MiniGameStoreItem> items;
  StoreType GetStoreType() const;
  RECORD(MiniGameStore, version, store_type, items)
};

struct BasicMiniGameConfig : MiniGameConfigBase {
  std::vector<MiniGameStore> stores;  // A store's place here is its index in the buy call.
  RECORD_WITH_BASE(BasicMiniGameConfig, MiniGameConfigBase, stores)
};

struct PopupConfig {
  struct Vector2 {
    float x = 0;
    float y = 0;
    RECORD(Vector2, x, y)
  };
  struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    RECORD(Rect, x, y, width, height)
  };
  QString image_url;
  std::map<QString, QString> description;  // "en" and "ar".
  float descriptionFontSize = 0;
  Vector2 size;
  Rect description_rect;
  Vector2 timer_position;
  RECORD(PopupConfig, image_url, description, descriptionFontSize, size, description_rect,
         timer_position)
};

struct WebViewMiniGameConfig : MiniGameConfigBase {
  QString base_url;
  QString button_image_url;
  QString ticket_image_url;
  QString currency_image_url;
  std::optional<PopupConfig> popup;
  RECORD_WITH_BASE(WebViewMiniGameConfig, MiniGameConfigBase, base_url, button_image_url,
                   ticket_image_url, currency_image_url, popup)
};

struct MiniGameUserDataBase {
  struct ResetableEntry {
    int available = 0;
    // When the count is refilled. A missing entry has none, and so nothing comes back.
    JDateTime reset{std::numeric_limits<qint64>::max()};
    // Plays are left, or the refill time has passed.
    bool IsAvailable() const;
    // The refill time has passed.
    bool HasReset() const;
    RECORD(ResetableEntry, available, reset)
  };
  struct Progression {
    int step = 0;   // Missions done over all passes.
    int value = 0;  // Toward the current one.
    RECORD(Progression, step, value)
  };

  virtual ~MiniGameUserDataBase() = default;

  bool registered = false;
  int entries = 0;
  ResetableEntry free_entry;
  ResetableEntry rewarded_entry;
  qint64 tickets = 0;
  qint64 currency = 0;
  qint64 score = 0;
  bool claim_available = false;
  OrderedMap<Progression> progression;

  RECORD(MiniGameUserDataBase, registered, entries, free_entry, rewarded_entry, tickets, currency,
         score, claim_available, progression)
};

struct BasicMiniGameUserData : MiniGameUserDataBase {
  OrderedMap<nlohmann::ordered_json> extra_data;

  // An integer of `extra_data`, given as a number or as decimal text; `fallback` when it is
  // missing, of another kind or outside [min, max].
  qint64 ExtraInteger(const QString& key, qint64 fallback = 0, qint64 min = INT64_MIN,
                      qint64 max = INT64_MAX) const;
  // The integers of an array in `extra_data`; what is not an integer in [min, max] is left out.
  std::vector<qint64> ExtraIntegers(const QString& key, qint64 min, qint64 max) const;

  RECORD_WITH_BASE(BasicMiniGameUserData, MiniGameUserDataBase, extra_data)
};

struct WebViewMiniGameUserData : MiniGameUserDataBase {
  RECORD_WITH_BASE(WebViewMiniGameUserData, MiniGameUserDataBase)
};

struct MiniGameLeaderboardEntry {
  QString display_name;
  QString avatar;
  qint64 value = 0;
  qint64 GetScore() const { return value; }
  RECORD(MiniGameLeaderboardEntry, display_name, avatar, value)
};

// Made by the client from a bucket, best first; never stored.
struct MiniGameLeaderboard {
  QDateTime lastFetch;
  OrderedMap<MiniGameLeaderboardEntry> entries;
};

// Whether the mini-game id or reward key may stand as one segment of a database or resource path:
// letters, digits, "-" and "_" only. The database writes it, so a wrong one is turned away rather
// than joined into a path.
bool IsPlainSegment(const QString& text);

// The database's locations, each from the root; empty for an id that is not a plain segment.
namespace MiniGamePaths {
QString Definitions();
QString DefinitionsVersion();
QString Config(const QString& miniGameId);
QString Player(const QString& miniGameId, const QString& userId);
QString LeaderboardBucket(const QString& miniGameId, const QString& leaderboardId,
                          const QString& bucket);
// The built-in templates and pictures of a game: "minigames/<id>/<name>"; empty for an id that
// is not a plain segment.
QString Resource(const QString& miniGameId, const QString& name);
}  // namespace MiniGamePaths

}  // namespace Pelmora::MiniGames

namespace Pelmora::MiniGames::SpinTheWheel {

struct SpinTheWheelMiniGameConfig : BasicMiniGameConfig {
  std::vector<Pelmora_RewardItemData> rewards;  // The wheel's slots, in wheel order.
  RECORD_WITH_BASE(SpinTheWheelMiniGameConfig, BasicMiniGameConfig, rewards)
};

// A slot as the server weighs it; the client never reads one.
struct WheelWeightedItem : Pelmora_RewardItemData {
  float Weight = 0;
  RECORD_WITH_BASE(WheelWeightedItem, Pelmora_RewardItemData, Weight)
};

// The wheel's pair of record types.
struct MiniGameTypes {
  using Config = SpinTheWheelMiniGameConfig;
  using UserData = BasicMiniGameUserData;
  static SpinTheWheelMiniGameConfig GetConfig() { return {}; }
  static BasicMiniGameUserData GetUserData() { return {}; }
};

}  // namespace Pelmora::MiniGames::SpinTheWheel
