/*
 * Declares static, asynchronous questions about the bans of a player or of this device, each with
 * one callback for the reply and one for failure.
 */
#pragma once

#include "account/bans/ban_records.h"
#include "base/social/social_network.h"
#include "engine/callback.h"

// Asks the ban service, which needs no sign-in.
class BanningManager {
 public:
  using PlayerBansChecked = Callback<const CheckPlayerBanStatus&>;
  using PlayerBansListFetched = Callback<const PlayerBansInfo&>;
  using Failed = Callback<SocialNetwork::ErrorCode>;

  static void CheckPlayerBansStatus(const QString& playerId, PlayerBansChecked onComplete,
                                    Failed onFailed);
  // Fetches the single ban records, where CheckPlayerBansStatus gives one summary.
  static void GetPlayerBans(const QString& playerId, PlayerBansListFetched onComplete,
                            Failed onFailed);
  static void CheckDeviceBans(PlayerBansChecked onComplete, Failed onFailed);
};
