/*
 * Keeps the mini-games' definitions, configs, player records and leaderboards in one static state
 * and fills it from the database on demand. `Init` loads the definitions, derives the active list
 * and starts a registration check for each active game. Getters answer at once from what is held,
 * or later from a read whose reply is stored before the caller hears of it. Player records and
 * boards are reached through `OfThisPlayer`, which first drops those of a previous player, so code
 * that touches them must go through it.
 */
#include "minigames/pelmora_mini_games_manager.h"

#include <algorithm>

#include "account/player/pelmora_player.h"
#include "cloud/pelmora_cloud_methods.h"
#include "engine/json.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/panels/queuing_manager.h"

using namespace Pelmora::MiniGames;

namespace {

const VlDebugLogger DebugLogger("[PelmoraMiniGamesManager]");

}  // namespace

// Built on the first call, so it does not depend on the order in which static objects are
// initialised.
PelmoraMiniGamesManager::State& PelmoraMiniGamesManager::Static() {
  static State state;
  return state;
}

PelmoraMiniGamesManager::State& PelmoraMiniGamesManager::OfThisPlayer() {
  State& state = Static();
  // A change of player is noticed here, at the next access, and not when it happens. Definitions
  // and configs are not the player's and stay.
  if (const QString player = PelmoraPlayer::GetUserId(); state.player != player) {
    state.player = player;
    state.leaderboards_cache.Clear();
    state.miniGameUserData.clear();
  }
  return state;
}

void PelmoraMiniGamesManager::ForgetAll() {
  State& state = Static();
  state.definitions.reset();
  state.activeMiniGames.clear();
  state.leaderboards_cache.Clear();
  state.miniGameConfigs.clear();
  state.miniGameUserData.clear();
}

void PelmoraMiniGamesManager::Hold(const MiniGamesDefinitions& definitions) {
  Static().definitions = definitions;
  Static().activeMiniGames = definitions.GetActive();
}

void PelmoraMiniGamesManager::Hold(const QString& miniGameId,
                                   std::shared_ptr<const MiniGameConfigBase> config) {
  Static().miniGameConfigs[miniGameId] = std::move(config);
}

// Going through `OfThisPlayer` stamps the state with the current player before the record goes in;
// otherwise the next access could take it for another player's and clear it. No update event is
// raised.
void PelmoraMiniGamesManager::Hold(const QString& miniGameId, const BasicMiniGameUserData& data) {
  OfThisPlayer().miniGameUserData[miniGameId] = std::make_shared<BasicMiniGameUserData>(data);
}

void PelmoraMiniGamesManager::Hold(const QString& miniGameId,
                                   const MiniGameLeaderboard& leaderboard) {
  OfThisPlayer().leaderboards_cache.Add(miniGameId,
                                        std::make_shared<MiniGameLeaderboard>(leaderboard));
}

void PelmoraMiniGamesManager::OnStart() {
  After(kStartDelaySeconds, [] { Init(); });
}

void PelmoraMiniGamesManager::Init(VoidCallback onDone) {
  PelmoraMiniGamesHandler::GetDefinitions(
      {AppOwner(), [onDone](const std::optional<MiniGamesDefinitions>& read) {
         State& state = Static();
         // A failed read keeps what an earlier start found.
         if (read) state.definitions = read;
         // With no definitions from this read or an earlier one, the list is empty and neither
         // registration nor popup follows.
         state.activeMiniGames =
             state.definitions ? state.definitions->GetActive() : std::vector<QString>{};
         // Starts the checks without waiting for their replies, so `onDone` may run before the
         // player is registered.
         for (const QString& id : state.activeMiniGames) RegisterForMiniGame(id);
         if (!state.activeMiniGames.empty() && ShowStartPopup) {
           if (auto* queue = QueuingManager::Instance()) {
             queue->Enqueue({queue, [] { ShowStartPopup(); }});
           }
         }
         onDone();
       }});
}

const std::vector<QString>& PelmoraMiniGamesManager::GetActiveMiniGames() {
  return Static().activeMiniGames;
}

// The pointer leads into the held definitions, so look it up again after a new `Init`, `Hold` or
// `ForgetAll` instead of keeping it.
const MiniGameDefinition* PelmoraMiniGamesManager::GetMiniGameDefinition(
    const QString& miniGameId) {
  const auto& definitions = Static().definitions;
  if (!definitions) return nullptr;
  const auto* found = definitions->miniGames.Get(miniGameId);
  return found && *found ? &**found : nullptr;
}

template <class T>
void PelmoraMiniGamesManager::GetMiniGameConfig(const QString& miniGameId, Result<T> onDone) {
  auto& configs = Static().miniGameConfigs;
  if (const auto found = configs.find(miniGameId); found != configs.end()) {
    if (found->second) return onDone(std::dynamic_pointer_cast<const T>(found->second));
    // A null entry marks an earlier read that gave no record. It is dropped so that this request
    // reads again.
    configs.erase(found);
  }
  PelmoraMiniGamesHandler::GetConfig<T>(miniGameId,
                                        {AppOwner(), [miniGameId, onDone](const NodeRead<T>& read) {
                                           const std::shared_ptr<const T> record = read.record;
                                           // Null is stored too when the node is missing or the
                                           // read failed; the lookup above treats such an entry as
                                           // absent. Requests made before the first reply each
                                           // start their own read.
                                           Static().miniGameConfigs[miniGameId] = record;
                                           onDone(record);
                                         }});
}

// A config type used from another source file needs a line here, and one for `GetConfig` in the
// handler's source.
template void PelmoraMiniGamesManager::GetMiniGameConfig(const QString&,
                                                         Result<MiniGameConfigBase>);
template void PelmoraMiniGamesManager::GetMiniGameConfig(const QString&,
                                                         Result<BasicMiniGameConfig>);
template void PelmoraMiniGamesManager::GetMiniGameConfig(
    const QString&, Result<SpinTheWheel::SpinTheWheelMiniGameConfig>);
template void PelmoraMiniGamesManager::GetMiniGameConfig(const QString&,
                                                         Result<WebViewMiniGameConfig>);

void PelmoraMiniGamesManager::GetMiniGameUserData(const QString& miniGameId, bool forceRefresh,
                                                  UserDataResult onDone) {
  auto& held = OfThisPlayer().miniGameUserData;
  if (!forceRefresh) {
    if (const auto found = held.find(miniGameId); found != held.end()) {
      if (found->second) return onDone(found->second);
      held.erase(found);
    }
  }
  // Remembered at the time of the request, so that the reply can be matched with whoever is signed
  // in when it arrives.
  const QString player = PelmoraPlayer::GetUserId();
  PelmoraMiniGamesHandler::GetUserData<BasicMiniGameUserData>(
      player, miniGameId,
      {AppOwner(), [miniGameId, onDone, player](const NodeRead<BasicMiniGameUserData>& read) {
         // A player who has signed out meanwhile is not told of the record.
         if (OfThisPlayer().player != player) return onDone(nullptr);
         auto& held = OfThisPlayer().miniGameUserData;
         if (!read.Found() && !read.Missing()) {
           // A failure is no news: what was held stays, and nothing is announced.
           const auto found = held.find(miniGameId);
           return onDone(found != held.end() ? found->second : nullptr);
         }
         std::shared_ptr<const BasicMiniGameUserData> record =
             read.Found() ? read.record : std::make_shared<BasicMiniGameUserData>();
         // Stored before the event is raised, so a listener that asks for the data finds the new
         // record. The caller's own callback comes last.
         held[miniGameId] = record;
         OnMiniGameUserDataUpdated.Raise(miniGameId, *record);
         onDone(record);
       }});
}

void PelmoraMiniGamesManager::RegisterForMiniGame(const QString& miniGameId) {
  GetMiniGameUserData(
      miniGameId, false,
      {AppOwner(), [miniGameId](const std::shared_ptr<const BasicMiniGameUserData>& data) {
         // Not after a failed read: the player may well be registered.
         if (data && !data->registered) {
           PelmoraCloudMethods::MiniGamesRegisterUser(miniGameId);
         }
       }});
}

// For the id "ab" with shift 1 and 10 buckets: 97 + 1 = 98, then 98 * 31 + 98 + 1 = 3137, and 3137
// % 10 gives "Bucket_7". Changing a step would send players to other buckets than the ones where
// their entries lie.
QString PelmoraMiniGamesManager::GetUserBucket(const QString& userId, int bucketCount, int shift) {
  quint32 h = 0;  // Unsigned, for arithmetic that wraps as a signed 32-bit integer's would.
  for (const QChar c : userId) h = h * 31u + quint32(c.unicode()) + quint32(shift);
  const qint32 hash = qint32(h);
  // A count of 0 or less becomes 1, which avoids a division by zero and puts everyone in
  // "Bucket_0".
  const qint32 count = std::max(bucketCount, 1);
  const qint64 remainder = qint64(hash) % count;
  // The remainder takes the sign of the hash: -7 with 5 buckets leaves -2, which becomes 2.
  return QString("Bucket_%1").arg(remainder < 0 ? -remainder : remainder);
}

void PelmoraMiniGamesManager::FetchLeaderboard(const QString& userId, const QString& miniGameId,
                                               const QString& leaderboardId, int maxResults,
                                               Result<MiniGameLeaderboard> onDone) {
  // The key is the game's id alone, so one board is held for a game at a time.
  if (auto cached = OfThisPlayer().leaderboards_cache.TryGet(miniGameId)) return onDone(*cached);
  GetMiniGameConfig<MiniGameConfigBase>(
      miniGameId,
      {AppOwner(), [=](const std::shared_ptr<const MiniGameConfigBase>& config) {
         const auto* found = config ? config->leaderboards.Get(leaderboardId) : nullptr;
         // Two things can be absent: the id in the map, and the record behind it. A config that
         // could not be read ends here as well.
         if (!found || !*found) {
           DebugLogger.LogError("No leaderboard " + leaderboardId + " found for minigame");
           return onDone(nullptr);
         }
         const QString bucket =
             GetUserBucket(userId, (*found)->bucket_count, config->leaderboard_shift);
         const QString location =
             MiniGamePaths::LeaderboardBucket(miniGameId, leaderboardId, bucket);
         if (location.isEmpty()) return onDone(nullptr);
         // The database applies the limit in priority order, before the sort by value below. With
         // a limit of 50, the sort just arranges those 50.
         const DatabaseQuery query{
             .path = location, .order = DatabaseQuery::Order::Priority, .limitToFirst = maxResults};
         PelmoraMiniGamesHandler::ReadNode(
             query, {AppOwner(), [=](const std::optional<QString>& text) {
                       const auto read =
                           text ? FromJsonText<OrderedMap<MiniGameLeaderboardEntry>>(*text)
                                : std::nullopt;
                       // An empty or unreadable board is not cached, so the next call reads again.
                       // A failed read has been logged by `ReadNode` already, hence the test of
                       // `text`.
                       if (!read || read->empty()) {
                         if (text && !read) DebugLogger.LogError("Unreadable leaderboard");
                         return onDone(nullptr);
                       }
                       std::vector<std::pair<QString, MiniGameLeaderboardEntry>> ordered(
                           read->begin(), read->end());
                       // Stable, so entries of equal value keep the order in which they were read:
                       // a 30, b 50, c 30 becomes b, a, c.
                       std::ranges::stable_sort(ordered, std::greater{},
                                                [](const auto& e) { return e.second.value; });
                       auto board = std::make_shared<MiniGameLeaderboard>();
                       board->lastFetch = QDateTime::currentDateTime();
                       for (auto& [id, entry] : ordered) board->entries[id] = entry;
                       // The board is cached when it was asked for the player who is signed in
                       // now. After a change of player, or for someone else's id, it is still
                       // handed to the caller but not kept.
                       if (OfThisPlayer().player == userId) {
                         Static().leaderboards_cache.Add(miniGameId, board);
                       }
                       onDone(board);
                     }});
       }});
}

// Reads one entry straight from the user's bucket, without looking in the cached boards or adding
// to them.
void PelmoraMiniGamesManager::FetchPlayerLeaderboardEntry(const QString& userId,
                                                          const QString& miniGameId,
                                                          const QString& leaderboardId,
                                                          Result<MiniGameLeaderboardEntry> onDone) {
  GetMiniGameConfig<MiniGameConfigBase>(
      miniGameId,
      {AppOwner(), [=](const std::shared_ptr<const MiniGameConfigBase>& config) {
         const auto* found = config ? config->leaderboards.Get(leaderboardId) : nullptr;
         // The id is joined to the path by hand below, so it must be a plain segment before any
         // path is built.
         if (!found || !*found || !IsPlainSegment(userId)) return onDone(nullptr);
         // The same count and shift as in `FetchLeaderboard`, so that both look in the same bucket
         // for a user.
         const QString bucket =
             GetUserBucket(userId, (*found)->bucket_count, config->leaderboard_shift);
         const QString location =
             MiniGamePaths::LeaderboardBucket(miniGameId, leaderboardId, bucket) + "/" + userId;
         PelmoraMiniGamesHandler::ReadNode(
             {location}, {AppOwner(), [=](const std::optional<QString>& text) {
                            const auto entry =
                                text ? FromJsonText<MiniGameLeaderboardEntry>(*text) : std::nullopt;
                            // A missing node arrives as the text "null". It is tested apart from
                            // the parse, so the answer does not depend on how null would decode.
                            if (!text || text->trimmed() == "null" || !entry)
                              return onDone(nullptr);
                            onDone(std::make_shared<MiniGameLeaderboardEntry>(*entry));
                          }});
       }});
}
