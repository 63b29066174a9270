/*
 * Reads and writes one player's nodes, and keeps the statistics that go with the balances. Grant
 * passes each reward to Book, which sorts it by its id into a currency, shards, boxes or the
 * inventory. Balance changes made by Earn, Spend and shard rewards end in NoteBalanceChange. Stats
 * returns the stored node itself, so a read after a write sees the new value, and several methods
 * depend on that order.
 */
#include "server/functions/player.h"

#include "server/base/refusal.h"
#include "server/base/text.h"
#include "server/functions/catalogue.h"
#include "server/functions/inventory.h"
#include "server/functions/season.h"
#include "server/services.h"

namespace server {
namespace {

constexpr int kAdsPerWindow = 2;
constexpr std::int64_t kAdWindowMs = 3 * kHourMs;
constexpr std::string_view kShardsPrefix = "shards_";
// The position is the number in the reward's id, so "shards_2" adds to Characters. Reordering the
// list would send shards to the wrong kind.
constexpr std::array kShardKinds = {"Battlegrounds", "Cardbacks", "Characters",
                                    "Gifts",         "Marbles",   "Frames"};

// Expects an id already in lower case. Null means that it is no currency, and Book goes on to the
// other kinds.
const char* CurrencyOf(const std::string& lowerCaseId) {
  if (lowerCaseId == "coin" || lowerCaseId == "coins") return kCoins;
  if (lowerCaseId == "gem" || lowerCaseId == "gems") return kGems;
  return lowerCaseId == "voice" ? kVoiceTickets : nullptr;
}

}  // namespace

Path PlayerNode(const std::string& uid) { return Path("Users-V2") / uid; }

Path PrivateNode(const std::string& uid) { return Path("Private/Players") / uid; }

Player::Player(Services& services, std::string uid) : services_(services), uid_(std::move(uid)) {
  // ProfileStats is what makes a player exist, so every later method can count on it having been
  // there.
  if (!Exists(services, uid_)) throw Refusal(kNotFound, "no such player");
}

bool Player::Exists(const Services& services, const std::string& uid) {
  return services.database.At(PlayerNode(uid) / "ProfileStats").is_object();
}

const Json& Player::Stats() const {
  return services_.database.At(PlayerNode(uid_) / "ProfileStats");
}

const Json& Player::MiniProfile() const {
  return services_.database.At(PlayerNode(uid_) + "ProfileData/MiniProfile");
}

Json Player::Get(const Path& path) const { return services_.database.At(PlayerNode(uid_) + path); }

Json Player::Private(const Path& path) const {
  return services_.database.At(PrivateNode(uid_) + path);
}

void Player::Set(const Path& path, Json value) {
  services_.database.Set(PlayerNode(uid_) + path, std::move(value));
}

void Player::SetPrivate(const Path& path, Json value) {
  services_.database.Set(PrivateNode(uid_) + path, std::move(value));
}

void Player::SetStat(const Path& stat, Json value) {
  Set(Path("ProfileStats") + stat, std::move(value));
}

void Player::AddToStat(const Path& stat, std::int64_t amount) {
  const Json before = Get(Path("ProfileStats") + stat);
  // A missing or non-numeric stat starts from zero.
  SetStat(stat, (before.is_number() ? before.get<std::int64_t>() : 0) + amount);
}

int Player::Level() const { return Catalogue(services_).LevelFor(Integer(Stats(), "Experience")); }

bool Player::HasSeasonPass() const {
  const Json season = Catalogue(services_).ActiveSeason();
  return !season.is_null() && Holds(Child(Stats(), "PurchasedSeasonPasses"), Text(season, "Id"));
}

void Player::Earn(const char* currency, std::int64_t amount, const std::string& reason) {
  if (amount <= 0) return;
  AddToStat(currency, amount);
  if (std::string_view(currency) == kCoins) {
    AddToStat("AllTimeCoinsCollected", amount);
    // Must follow the addition, since it compares the new balance: 480 coins plus 50 lift a
    // maximum of 500 to 530.
    SetStat("MaxCoinsCollected",
            std::max(Integer(Stats(), "MaxCoinsCollected"), Integer(Stats(), kCoins)));
  }
  NoteBalanceChange(reason);
}

bool Player::Spend(const char* currency, std::int64_t amount, const std::string& reason) {
  // Nothing to pay counts as paid, with no note of a change. Callers must refuse negative prices
  // themselves.
  if (amount <= 0) return true;
  // A balance that is too low returns false before anything is written.
  if (Integer(Stats(), currency) < amount) return false;
  AddToStat(currency, -amount);
  if (std::string_view(currency) == kCoins) {
    AddToStat("AllTimeSpent", amount);
    CountAction(*this, {"SpendCoins"}, amount);
  }
  NoteBalanceChange(reason);
  return true;
}

Json Player::Grant(const std::vector<RewardItem>& rewards, const std::string& reason) {
  Json items = Json::array();
  for (const RewardItem& reward : rewards) {
    Book(reward, reason);
    items.push_back({{"Id", reward.id}, {"Amount", reward.amount}});
  }
  return {{"Items", items}};
}

bool Player::CanWatchAd() const {
  return Integer(Stats(), "AdsWatched") < kAdsPerWindow ||
         Date(Stats(), "LastAdTime") + kAdWindowMs <= services_.Now();
}

void Player::CountAd() {
  // Decided before LastAdTime is overwritten below. As each advertisement moves that time, the
  // three hours run from the latest one, not the first.
  const bool newWindow = Date(Stats(), "LastAdTime") + kAdWindowMs <= services_.Now();
  SetStat("AdsWatched", newWindow ? 1 : Integer(Stats(), "AdsWatched") + 1);
  SetStat("LastAdTime", MakeDate(services_.Now()));
  CountAction(*this, {"Ad", "vedioAd"});
}

void Player::Book(const RewardItem& reward, const std::string& reason) {
  // The lower-case form only picks the branch; boxes and inventory items keep the id as it was
  // given.
  const std::string id = LowerCase(reward.id);
  if (const char* currency = CurrencyOf(id)) {
    Earn(currency, reward.amount, reason);
  } else if (id.starts_with(kShardsPrefix)) {
    const auto kind = ToInteger(id.substr(kShardsPrefix.size()), 0, kShardKinds.size() - 1);
    AddToStat(Path("Shards") / kShardKinds[kind], reward.amount);
    NoteBalanceChange(reason);
  } else if (id.ends_with("_box")) {
    Json boxes = Child(Stats(), "RewardedMesteryBoxesIDs");
    // Each box is its own entry, so an amount of 3 appends the id three times.
    for (int i = 0; i < reward.amount; ++i) boxes.push_back(reward.id);
    SetStat("RewardedMesteryBoxesIDs", boxes);
  } else {
    Inventory(services_, *this).Add(reward.id, reward.amount);
  }
}

// The client tells one change from the next by its time, so no two may share one.
void Player::NoteBalanceChange(const std::string& reason) {
  const std::int64_t last = Integer(Child(Stats(), "LastBalanceChange"), "Time");
  // Two changes at time 1000 are noted as 1000 and 1001; the time also moves on when the clock is
  // set back.
  SetStat("LastBalanceChange", {{"Reason", reason}, {"Time", std::max(services_.Now(), last + 1)}});
}

}  // namespace server
