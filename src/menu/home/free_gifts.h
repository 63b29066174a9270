#pragma once

#include <QColor>
#include <set>

#include "engine/callback.h"
#include "framework/library/j_date_time.h"

// A gift of the store that comes back some time after each claim.
struct FreeGift {
  static FreeGift Daily();
  static FreeGift Weekly();

  qint64 MillisecondsLeft() const;
  bool IsReadyToClaim() const { return MillisecondsLeft() <= 0; }

  qint64 period = 0;
  JDateTime lastClaim;
  QString rewardId;
  bool rewardedVideo = true;
  bool audioAd = false;
  int reminderId = 0;
  // Of "<key>-Title" and "<key>-Message".
  QString reminderKey;
};

struct GiftReminder {
  int id = 0;
  qint64 delayMs = 0;
  QString title;
  QString body;
  QColor background{212, 0, 80};
  QString largeIcon = "app_icon";
  QString smallIconKey = "DailyGift";
  QString channel = "gifts";
};

// Tells the notification centre when each gift that is not ready will be.
class GiftReminders {
 public:
  void Renew(const FreeGift& gift);

  // The notification centre schedules nothing on the device, so no reminder comes of these.
  static inline Event<const GiftReminder&> Registered;
  static inline Event<int> Cancelled;

 private:
  std::set<int> registered_;
};
