/*
 * Describes one received gift as a record: its kind, item, sender and time of arrival. The kind is
 * `SystemGift` unless set.
 */
#pragma once

#include <QString>

#include "engine/record.h"
#include "framework/library/j_date_time.h"

enum class GiftType { SystemGift, Iap, Item, VoiceTicket };

// A gift that waits to be opened.
struct GiftInfo {
  QString GiftUid;
  ::GiftType GiftType = ::GiftType::SystemGift;
  QString GiftItemId;
  QString SenderId;
  JDateTime TimeReceived;
  RECORD(GiftInfo, GiftUid, GiftType, GiftItemId, SenderId, TimeReceived)
};
