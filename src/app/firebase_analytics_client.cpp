/*
 * Reports game events and changes of a player's balances to analytics. LogBalanceChanges compares
 * two snapshots of a profile and passes coins, gems and the kinds of shards to helpers that skip
 * whatever stayed the same. For a changed balance they set a user property to the new amount, then
 * log an event with that amount, the difference and the reason.
 */
#include "app/firebase_analytics_client.h"

#include <boost/describe.hpp>

#include "base/profile/profile_stats.h"

using Client = FirebaseAnalyticsClient;
using EventName = Client::EventName;
using UserProp = Client::UserProp;

// The enumerators' spellings are the reported names, so renaming one changes the data. One that is
// missing from these lists would be reported with an empty name.
BOOST_DESCRIBE_ENUM(EventName, game_start, game_complete, game_disconnect, game_reconnect,
                    game_quit, friendly_game_joined, equipped_item, gold_balance, gem_balance,
                    shard_balance)
BOOST_DESCRIBE_ENUM(UserProp, user_id, registration_date, gold_amount, language, gems_amount,
                    shard_battlegrounds, shard_cardbacks, shard_characters, shard_gifts,
                    shard_marbles, shard_frames)

namespace {

template <class Enum>
QString NameOf(Enum value) {
  return boost::describe::enum_to_string(value, "");
}

void SetBalanceProperty(UserProp property, qint64 value) {
  Analytics::SetUserProperty(Client::PROPS_PREFIX + NameOf(property), QString::number(value));
}

// Coins going from 500 to 350 set gold_amount to 350 and log gold_balance with a gold_balance of
// 350 and a change_value of -150. The parameter repeats the event's name without the prefix.
void LogCurrencyBalance(EventName event, UserProp property, qint64 previous, qint64 current,
                        const QString& reason) {
  if (previous == current) return;
  SetBalanceProperty(property, current);
  Client::LogEvent(
      event, {{NameOf(event), current}, {"change_value", current - previous}, {"reason", reason}});
}

// The kinds of shards share one event and are told apart by shard_type, though each has its own
// user property.
void LogShardBalance(const char* type, UserProp property, qint64 previous, qint64 current,
                     const QString& reason) {
  if (previous == current) return;
  SetBalanceProperty(property, current);
  Client::LogEvent(EventName::shard_balance, {{"shard_type", type},
                                              {"shard_balance", current},
                                              {"change_value", current - previous},
                                              {"reason", reason}});
}

void LogShardBalanceChanges(const Shards& previous, const Shards& current, const QString& reason) {
  // Pointers to members let one loop read the same field from both snapshots. A new kind needs a
  // row here and a described UserProp.
  constexpr std::tuple<const char*, UserProp, int Shards::*> kKinds[] = {
      {"Battlegrounds", UserProp::shard_battlegrounds, &Shards::Battlegrounds},
      {"Cardbacks", UserProp::shard_cardbacks, &Shards::Cardbacks},
      {"Characters", UserProp::shard_characters, &Shards::Characters},
      {"Gifts", UserProp::shard_gifts, &Shards::Gifts},
      {"Marbles", UserProp::shard_marbles, &Shards::Marbles},
      {"Frames", UserProp::shard_frames, &Shards::Frames},
  };
  for (const auto& [type, property, balance] : kKinds) {
    LogShardBalance(type, property, previous.*balance, current.*balance, reason);
  }
}

}  // namespace

void Client::LogEvent(EventName event, const AnalyticsParameters& parameters, bool usePrefix) {
  Analytics::LogEvent((usePrefix ? EVENTS_PREFIX : "") + NameOf(event), parameters);
}

void Client::LogBalanceChanges(const ProfileStats& previous, const ProfileStats& current,
                               const QString& reason) {
  LogCurrencyBalance(EventName::gold_balance, UserProp::gold_amount, previous.Coins, current.Coins,
                     reason);
  LogCurrencyBalance(EventName::gem_balance, UserProp::gems_amount, previous.Gems, current.Gems,
                     reason);
  LogShardBalanceChanges(previous.Shards, current.Shards, reason);
}
