#pragma once

#include <QString>
#include <vector>

#include "engine/record.h"
#include "framework/library/j_date_time.h"

// Whether a player or a device is banned now.
struct CheckPlayerBanStatus {
  bool IsAnyActive = false;
  JDateTime EndDate;
  bool IsPermanent = false;
  QString ArReason;
  QString EnReason;

  // In the language of the interface.
  QString Reason() const;

  RECORD(CheckPlayerBanStatus, IsAnyActive, EndDate, IsPermanent, ArReason, EnReason)
};

struct BanInfo {
  QString BanID;
  QString PlayerID;
  QString DeviceId;
  JDateTime DateCreated;
  bool IsPermanent = false;
  int Duration = 0;  // Days.
  QString Reason;

  bool IsActive() const;
  // Fills the format with the days, hours, minutes and seconds that are left.
  QString GetTimeLeft(const QString& timeFormat) const;

  RECORD(BanInfo, BanID, PlayerID, DeviceId, DateCreated, IsPermanent, Duration, Reason)
};

struct PlayerBansInfo {
  std::vector<BanInfo> UserBans;

  bool IsAnyActive() const;

  RECORD(PlayerBansInfo, UserBans)
};

// "1d 02h 03m 04s", standing still once it has reached zero.
QString BanCountdownText(JDateTime end);
