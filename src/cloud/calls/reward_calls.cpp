/*
 * Sends the requests that claim rewards and open mystery boxes. Most methods only build the
 * request, with its name and fields, and pass it to Claim, which adds the success and failure
 * handlers and sends it. The two whose replies hold another record than RewardItemsInfo write out
 * the whole chain themselves. No state is kept here: what was won reaches the game only through
 * onComplete.
 */
#include "base/catalogue/reward_item.h"
#include "cloud/calls/cloud_call.h"
#include "cloud/pelmora_cloud_methods.h"
#include "cloud/reply_records.h"

namespace {

// The text that Claim expects with status 200 unless a method passes its own.
constexpr auto kRewarded = "Successfully rewarded coins";
// The text for the mystery box calls, which do not use Claim's default.
constexpr auto kCompleted = "Request completed successfully.";

// Finishes a request, so name, fields and options must be set before it is passed in. The
// reference binds to the temporary at the start of the caller's chain, which lives until Claim
// returns; Send therefore runs in time, but the reference must not be stored. Only 200 is
// registered as success, so statuses such as 218 for a reward claimed before go to onFailed.
void Claim(CloudCall& call, PelmoraCloudMethods::ClaimRewardItemsResult onComplete,
           IntegerCallback onFailed, const QString& words = kRewarded) {
  call.OnRecord<RewardItemsInfo>(200, words, onComplete).FailWithStatus(onFailed).Send();
}

// Returns by value, since the CloudCall made here ends with this function and a reference to it
// would dangle.
CloudCall BoxCall(const QString& name) { return CloudCall(name).Worded(CloudCall::kColonWording); }

}  // namespace

void PelmoraCloudMethods::ClaimReward(const QString& rewardId, const QString& tierId,
                                      ClaimRewardResult onComplete, IntegerCallback onFailed) {
  // The reply holds a plain number instead of a list of items, so the lambda unpacks RewardValue
  // and Claim cannot be used. tierId may be empty.
  CloudCall("ClaimReward")
      .Field("rewardId", rewardId)
      .FieldIfAny("tierId", tierId)
      .OnRecord<ClaimRewardResponse>(200, kRewarded,
                                     [=](const auto& reply) { onComplete(reply.RewardValue); })
      .FailWithStatus(onFailed)
      .Send();
}

void PelmoraCloudMethods::ClaimEventReward(const QString& eventId,
                                           ClaimRewardItemsResult onComplete,
                                           IntegerCallback onFailed) {
  Claim(CloudCall("ClaimEventReward").Field("eventId", eventId), onComplete, onFailed);
}

void PelmoraCloudMethods::ClaimRewardItems(const QString& rewardId,
                                           ClaimRewardItemsResult onComplete,
                                           IntegerCallback onFailed) {
  Claim(CloudCall("ClaimRewardItems").Field("rewardId", rewardId).GameVersion(), onComplete,
        onFailed);
}

void PelmoraCloudMethods::ClaimSevenDaysRewardItems_V2(int watchAds,
                                                       ClaimRewardItemsResult onComplete,
                                                       IntegerCallback onFailed) {
  Claim(CloudCall("ClaimSevenDaysRewardItems_V2").GameVersion().Field("watchAds", watchAds),
        onComplete, onFailed);
}

void PelmoraCloudMethods::ClaimRedeemCode(const QString& code, ClaimRewardItemsResult onComplete,
                                          IntegerCallback onFailed) {
  // The code is sent as given, without trimming or a change of case, so any tidying of typed input
  // belongs to the caller.
  Claim(CloudCall("ClaimRedeemCode").GameVersion().Field("code", code), onComplete, onFailed);
}

void PelmoraCloudMethods::ClaimChurnRewardItems(int bundleIndex, int segment,
                                                ClaimRewardItemsResult onComplete,
                                                IntegerCallback onFailed) {
  Claim(CloudCall("ClaimChurnRewardItems")
            .GameVersion()
            .Field("bundleIndex", bundleIndex)
            .Field("segment", segment),
        onComplete, onFailed);
}

void PelmoraCloudMethods::ClaimSeasonPassReward(int rewardsParentIndex, const QString& rewardType,
                                                int rewardIndex, ClaimRewardItemsResult onComplete,
                                                IntegerCallback onFailed) {
  // The three values together pick the reward and go out unchanged; no range is checked on this
  // side.
  Claim(CloudCall("ClaimSeasonPassReward")
            .Field("rewardsParentIndex", rewardsParentIndex)
            .Field("rewardType", rewardType)
            .Field("rewardIndex", rewardIndex)
            .GameVersion(),
        onComplete, onFailed);
}

void PelmoraCloudMethods::TestMissionsStats(int testNumber, ClaimRewardItemsResult onComplete,
                                            IntegerCallback onFailed) {
  Claim(CloudCall("TestMissionsStats").Field("testNumber", testNumber).GameVersion(), onComplete,
        onFailed);
}

void PelmoraCloudMethods::ClaimLevelUpReward(ClaimRewardItemsResult onComplete,
                                             IntegerCallback onFailed) {
  // Neither a field nor the game version is sent, and the success text differs from Claim's
  // default, so it is passed explicitly.
  Claim(CloudCall("ClaimLevelUpReward").WithoutFinalSlash(), onComplete, onFailed,
        "Successfully claimed reward");
}

void PelmoraCloudMethods::BuyMysteryBox(const QString& mysteryBoxId,
                                        ClaimRewardItemsResult onComplete,
                                        IntegerCallback onFailed) {
  Claim(BoxCall("BuyMysteryBox").Field("mysteryBoxId", mysteryBoxId).GameVersion(), onComplete,
        onFailed, kCompleted);
}

void PelmoraCloudMethods::ClaimRewardedMysteryBox_V2(ClaimRewardItemsResult onComplete,
                                                     IntegerCallback onFailed) {
  // Takes the same options as the bought box, except that there is no box id to send and the final
  // slash is left off.
  Claim(BoxCall("ClaimRewardedMysteryBox_V2").WithoutFinalSlash().GameVersion(), onComplete,
        onFailed, kCompleted);
}

void PelmoraCloudMethods::ClaimFreeMysteryBox(FreeMysteryBoxType type,
                                              ClaimMysteryBoxResult onComplete,
                                              IntegerCallback onFailed) {
  // The enum's number is the index into the list of names, so the list must keep the order of
  // FreeMysteryBoxType. Daily is 0 and sends "Daily", Threshold is 1 and sends "Threshold"; a
  // number outside the list, such as 2, falls back to its digits and sends "2". A new enumerator
  // needs its name added here.
  const int number = static_cast<int>(type);
  BoxCall("ClaimFreeMysteryBox")
      .Field("id", QStringList{"Daily", "Threshold"}.value(number, QString::number(number)))
      .OnRecord<MysteryBoxRewardInfo>(200, kCompleted, onComplete)
      .FailWithStatus(onFailed)
      .Send();
}
