#pragma once

#include "kits/analytics.h"

struct ProfileStats;

// The analytics events of a fixed vocabulary, and the wallet's changes with their user properties.
class FirebaseAnalyticsClient {
 public:
  static constexpr auto EVENTS_PREFIX = "pelmora_v2_";
  static constexpr auto PROPS_PREFIX = "prop_";

  enum class EventName {
    game_start,
    game_complete,
    game_disconnect,
    game_reconnect,
    game_quit,
    friendly_game_joined,
    equipped_item,
    gold_balance,
    gem_balance,
    shard_balance,
  };

  enum class UserProp {
    user_id,
    registration_date,
    gold_amount,
    language,
    gems_amount,
    shard_battlegrounds,
    shard_cardbacks,
    shard_characters,
    shard_gifts,
    shard_marbles,
    shard_frames,
  };

  static void LogEvent(EventName event, const AnalyticsParameters& parameters = {},
                       bool usePrefix = true);
  // One event for each of the coins, the gems and the six kinds of shard that changed.
  static void LogBalanceChanges(const ProfileStats& previous, const ProfileStats& current,
                                const QString& reason);
};
