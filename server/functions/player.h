#pragma once

#include <string>
#include <vector>

#include "server/base/json.h"
#include "server/database/path.h"

namespace server {

struct Services;

// "Users-V2/<uid>", which the player reads.
Path PlayerNode(const std::string& uid);
// What only the server knows of the player: the inventory, the paid entry, what was claimed.
Path PrivateNode(const std::string& uid);

inline constexpr const char* kCoins = "Coins";
inline constexpr const char* kGems = "Gems";
inline constexpr const char* kVoiceTickets = "VoiceTickets";

// One line of a grant: a currency, "Shards_<type>", a box id, or an item id with its days.
struct RewardItem {
  std::string id;
  std::int64_t amount;
};

// A view of one player's profile. Every change goes straight into the running transaction.
class Player {
 public:
  // Refuses the call when the player has no profile.
  Player(Services& services, std::string uid);
  static bool Exists(const Services& services, const std::string& uid);

  const std::string& Uid() const { return uid_; }
  Services& Context() const { return services_; }

  // These two are good until the next write.
  const Json& Stats() const;
  const Json& MiniProfile() const;
  // A copy of what lies at `path` below the player's node, or below the private one.
  Json Get(const Path& path) const;
  Json Private(const Path& path) const;

  void Set(const Path& path, Json value);
  void SetPrivate(const Path& path, Json value);
  void SetStat(const Path& stat, Json value);
  void AddToStat(const Path& stat, std::int64_t amount);

  int Level() const;
  bool HasSeasonPass() const;

  // `reason` reaches the client's analytics through "LastBalanceChange".
  void Earn(const char* currency, std::int64_t amount, const std::string& reason);
  // False, with nothing changed, when the wallet is short.
  [[nodiscard]] bool Spend(const char* currency, std::int64_t amount, const std::string& reason);

  // Books the rewards and returns them as the client's RewardItemsInfo.
  Json Grant(const std::vector<RewardItem>& rewards, const std::string& reason);

  // Two rewarded advertisements are allowed; three hours after the last one the count starts over.
  bool CanWatchAd() const;
  void CountAd();

 private:
  void Book(const RewardItem& reward, const std::string& reason);
  void NoteBalanceChange(const std::string& reason);

  Services& services_;
  std::string uid_;
};

}  // namespace server
