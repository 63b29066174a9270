#pragma once

#include "engine/component.h"
#include "framework/widgets/phone/ios_native.h"

struct IDFAPopUp;
struct RewardItemsInfo;

// Explains the phone's question about advertising tracking, and pays the gift for allowing it.
class TrackingConsent : public Component {
  Q_OBJECT

 public:
  // Without `forceShow`, a player who has refused is left in peace one time in three.
  void Ask(IOSNative::PermissionState state, bool forceShow);

  // Whether the explanation has been shown in this run.
  static inline bool askedIDFA = false;

 private:
  void Explain(const IDFAPopUp& texts);
  void ClaimGift(const QString& rewardId);
  void OnGiftClaimed(const QString& rewardId, const RewardItemsInfo& granted);
};
