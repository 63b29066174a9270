/*
 * Gives the ids under which adverts are requested and the test devices handed to the kit; as
 * inline statics they need no source file of their own.
 */
#pragma once

#include <QStringList>

// The app's names in its advert account.
struct MediationStatics {
  static inline const QString appId = "pelmora";
  static inline const QString adUnitIdInterstitial = "pelmora/interstitial";
  static inline const QString adUnitIdRewarded = "pelmora/rewarded";
  static inline const QString adUnitIdRewardedInterstitial = "pelmora/rewarded-interstitial";
  static inline const QString adUnitIdBanner = "pelmora/banner";
  static inline const QStringList testDeviceIds{"studio-1", "studio-2", "studio-3", "studio-4",
                                                "studio-5"};
};
