// The stored settings that GameStatics gives a type.

#include "app/game_statics.h"
#include "backend/firebase_remote_config_client.h"
#include "engine/stored_settings.h"

namespace {

// These names are the keys on the device; after a rename, the value stored under the old name is
// no longer found.
constexpr const char* kRateUsNeverShow = "RATE_US_NEVER_SHOW";
constexpr const char* kAppOpenedCount = "APP_OPENED_COUNT";
constexpr const char* kDidWinGame = "DID_WIN_GAME_DURING_SESSION";
constexpr const char* kNextRateUsSession = "NEXT_RATE_US_ELIGIBLE_SESSION";

// A flag counts as set only when its stored number is exactly 1.
bool IsSet(const char* key) { return StoredSettings::GetInt(key) == 1; }

}  // namespace

bool GameStatics::RATE_US_NEVER_SHOW() { return IsSet(kRateUsNeverShow); }

void GameStatics::SetRateUsNeverShow(bool never) {
  StoredSettings::SetInt(kRateUsNeverShow, never);
}

int GameStatics::APP_OPENED_COUNT() {
  // The stored count stays as it was beneath the -1, and shows again if the flag is cleared.
  return RATE_US_NEVER_SHOW() ? -1 : StoredSettings::GetInt(kAppOpenedCount);
}

void GameStatics::SetAppOpenedCount(int count) {
  // The exchange raises the flag and returns its old value, so calls with 5 and then 6 leave 5
  // stored. The flag lives in memory, so the next run may write again.
  if (!std::exchange(GAME_COUNTED, true)) StoredSettings::SetInt(kAppOpenedCount, count);
}

bool GameStatics::DidWinGame() { return IsSet(kDidWinGame); }

void GameStatics::SetDidWinGame(bool won) { StoredSettings::SetInt(kDidWinGame, won); }

int GameStatics::NextRateUsEligibleSession() {
  // Clamped before the cast, because casting a double outside the range of int is undefined; 3e9
  // becomes INT_MAX.
  const double interval = std::clamp<double>(RemoteValues::RateUsSessionInterval, INT_MIN, INT_MAX);
  return StoredSettings::GetInt(kNextRateUsSession, static_cast<int>(interval));
}

void GameStatics::SetNextRateUsEligibleSession(int session) {
  StoredSettings::SetInt(kNextRateUsSession, session);
}

// This empties the whole store, so the items that ItemSelection keeps there go too, not just the
// four keys above.
void GameStatics::ClearStoredSettings() { StoredSettings::DeleteAll(); }
