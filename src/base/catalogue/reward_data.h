#pragma once

#include <vector>

#include "base/catalogue/active_window.h"
#include "engine/record.h"

// The range of a reward such as "Watch_Ad".
struct RewardData {
  QString Id;
  bool Percentage = false;
  int Minimum = 0;
  int Maximum = 0;
  RECORD(RewardData, Id, Percentage, Minimum, Maximum)
};

// One reward of a calendar, a mail or a prize wheel.
struct Pelmora_RewardItemData {
  int Amount = 0;
  QString Id;
  RECORD(Pelmora_RewardItemData, Amount, Id)
};

// The rewards of one day or one slot.
struct Pelmora_RewardItemDataObject {
  std::vector<Pelmora_RewardItemData> Data;
  RECORD(Pelmora_RewardItemDataObject, Data)
};

struct Pelmora_RewardItemDataObjectList {
  std::vector<Pelmora_RewardItemDataObject> DataObject;
  RECORD(Pelmora_RewardItemDataObjectList, DataObject)
};

// A seven-day login calendar.
struct SevenDaysLoginRewardDataObject {
  QString Id;
  std::vector<Pelmora_RewardItemDataObject> SevenDaysLoginRewardData;
  QString MinVersion;
  QString MaxVersion;
  JDateTime StartDate;
  JDateTime EndDate;

  bool IsActive() const {
    return IsAppVersionWithin(MinVersion, MaxVersion) && IsNowBetween(StartDate, EndDate);
  }

  RECORD(SevenDaysLoginRewardDataObject, Id, SevenDaysLoginRewardData, MinVersion, MaxVersion,
         StartDate, EndDate)
};
