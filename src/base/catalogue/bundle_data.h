#pragma once

#include <map>

#include "base/catalogue/item.h"
#include "base/catalogue/reward_item.h"
#include "engine/callback.h"

// A set of rewards that can be bought once per day, week or month.
struct BundleData {
  enum class BundleDuration { Daily, Weekly, Monthly };
  using BundleAvailableCallback = Callback<bool /*available*/, JDateTime /*resetTime*/>;

  QString BundleId;
  QString ProductId;
  bool IsActive = false;
  float Price = 0;
  int DiscountPercentage = 0;
  Item::CurrencyTypes CurrencyType = Item::CurrencyTypes::Coin;
  BundleDuration Duration = BundleDuration::Daily;
  std::vector<RewardItem> BundleContents;
  int GraphicID = 0;

  // The bundle's name for its period, English then Arabic.
  static QStringList TitleOf(BundleDuration duration, const QStringList& fallback);

  // From when the player may buy each bundle again, as last read (`ReadBundleAvailability`).
  static inline std::map<QString, JDateTime> BundleAvailabiltyCache;

  RECORD(BundleData, BundleId, ProductId, IsActive, Price, DiscountPercentage, CurrencyType,
         Duration, BundleContents, GraphicID)
};
