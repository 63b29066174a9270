#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/instance.h"
#include "framework/library/memory_cache.h"
#include "minigames/pelmora_mini_games_handler.h"

namespace mg = Pelmora::MiniGames;

// The one source of the mini-games' state: the definitions, the games active for the player, the
// configs and the player's data by game, the fetched leaderboards and the registration. All state
// is static and lasts the run, but for the player's data and boards, which go when another player
// signs in; the object of the main menu only starts it, 3 s after it is made.
class PelmoraMiniGamesManager : public Component, public Instancer<PelmoraMiniGamesManager> {
  Q_OBJECT

 public:
  static constexpr double kStartDelaySeconds = 3;
  static constexpr int kLeaderboardCacheEntries = 10;
  static constexpr auto kLeaderboardLifetime = std::chrono::minutes(5);

  template <class T>
  using Result = Callback<const std::shared_ptr<const T>&>;
  using UserDataResult = Result<mg::BasicMiniGameUserData>;

  // Reads the definitions, registers the player for each active game and queues the start popup.
  // `onDone` runs once the active list stands.
  static void Init(VoidCallback onDone = {});

  static const std::vector<QString>& GetActiveMiniGames();
  // Null until `Init` has read the definitions, or for an id that they lack.
  static const mg::MiniGameDefinition* GetMiniGameDefinition(const QString& miniGameId);

  // Read once, as the type of the first request: a later request for that type or a base of it
  // finds the record, one for a more derived type gets null. A missing config is read again.
  template <class T>
  static void GetMiniGameConfig(const QString& miniGameId, Result<T> onDone);
  // The player's data, from the cache unless `forceRefresh`; a read announces itself through
  // `OnMiniGameUserDataUpdated`. A missing node reads as a fresh record; a failed read keeps the
  // record held before, and gives null when there was none.
  static void GetMiniGameUserData(const QString& miniGameId, bool forceRefresh,
                                  UserDataResult onDone);
  // The first `maxResults` of the player's bucket by priority, best first; kept 5 minutes by game.
  static void FetchLeaderboard(const QString& userId, const QString& miniGameId,
                               const QString& leaderboardId, int maxResults,
                               Result<mg::MiniGameLeaderboard> onDone);
  static void FetchPlayerLeaderboardEntry(const QString& userId, const QString& miniGameId,
                                          const QString& leaderboardId,
                                          Result<mg::MiniGameLeaderboardEntry> onDone);
  // Sends the registration unless the player's data says it is done. Returns at once.
  static void RegisterForMiniGame(const QString& miniGameId);
  // "Bucket_<n>": a hash of the UTF-16 units of the id, each adding `shift`, with wrapping signed
  // 32-bit arithmetic; n is the absolute truncated remainder.
  static QString GetUserBucket(const QString& userId, int bucketCount, int shift);

  static inline Event<const QString&, const mg::BasicMiniGameUserData&> OnMiniGameUserDataUpdated;

  // What `Init` queues when some game is active: the start popup, installed by the entry points.
  static inline void (*ShowStartPopup)() = nullptr;

  // The cached state, for the tests and the pilot.
  static void ForgetAll();
  // Records as if read, for the gallery, which has no server: the active list follows them.
  static void Hold(const mg::MiniGamesDefinitions& definitions);
  static void Hold(const QString& miniGameId, std::shared_ptr<const mg::MiniGameConfigBase> config);
  static void Hold(const QString& miniGameId, const mg::BasicMiniGameUserData& data);
  static void Hold(const QString& miniGameId, const mg::MiniGameLeaderboard& leaderboard);

 protected:
  void OnStart() override;

 private:
  struct State {
    std::optional<mg::MiniGamesDefinitions> definitions;
    std::vector<QString> activeMiniGames;
    MemoryCache<std::shared_ptr<const mg::MiniGameLeaderboard>> leaderboards_cache{
        kLeaderboardCacheEntries, kLeaderboardLifetime};
    std::map<QString, std::shared_ptr<const mg::MiniGameConfigBase>> miniGameConfigs;
    std::map<QString, std::shared_ptr<const mg::BasicMiniGameUserData>> miniGameUserData;
    // Whose data and boards are held.
    QString player;
  };
  static State& Static();
  // What was held of the player signed in before goes when another signs in.
  static State& OfThisPlayer();
};
