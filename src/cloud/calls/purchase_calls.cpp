/*
 * Sends the purchase, ticket and payment requests and reports each outcome through the caller's
 * callbacks. A method builds one CloudCall chain: it names the function, adds the fields,
 * registers handlers for the expected statuses and for failure, and calls Send last. The reply
 * comes after the method has returned, so the lambdas capture by value, and records given by
 * reference or pointer are turned into JSON text while the chain is built. The only shared state
 * changed here is the bundle availability cache.
 */
#include "base/catalogue/bundle_data.h"
#include "cloud/calls/cloud_call.h"
#include "cloud/pelmora_cloud_methods.h"
#include "cloud/reply_records.h"
#include "cloud/request_records.h"

namespace {

constexpr auto kCompleted = "Request completed successfully.";

}  // namespace

void PelmoraCloudMethods::BuyItem(const QString& itemId, const QString& itemType,
                                  const QString& otherPlayerId, int watchAds,
                                  BuyItemResult onComplete, IntegerCallback onFailed) {
  // otherPlayerId may be empty, which is why it goes through FieldIfAny while the item's own
  // fields use Field.
  CloudCall("BuyItem")
      .Worded(CloudCall::kColonWording)
      .Field("itemType", itemType)
      .GameVersion()
      .Field("itemId", itemId)
      .Field("watchAds", watchAds)
      .FieldIfAny("otherId", otherPlayerId)
      .OnRecord<BuyItemResponse>(
          200, kCompleted,
          [=](const auto& reply) { onComplete(*reply.NewPlayerStats, reply.NewItem); })
      .FailWithStatus(onFailed)
      .Send();
}

void PelmoraCloudMethods::ExchangeShards(const QString& listingId, ExchangeShardsResult onComplete,
                                         IntegerCallback onFailed) {
  CloudCall("ExchangeShards")
      .Worded(CloudCall::kColonWording)
      .Field("listingId", listingId)
      .OnRecord<InventoryItem>(200, kCompleted, onComplete)
      .FailWithStatus(onFailed)
      .Send();
}

void PelmoraCloudMethods::BuyBundle(const QString& bundleId, const PurchaseInfo* purchaseInfo,
                                    IAPurchaseResult onComplete, IntegerCallback onFailed) {
  // The capture copies bundleId, which is only a reference here and may be gone when the reply
  // arrives.
  const auto onBought = [=](const IAPurchaseResponse& reply) {
    // The cached availability goes before the caller hears of the purchase, so a screen that
    // refreshes inside onComplete cannot read the old entry. A failed purchase leaves the entry in
    // place.
    BundleData::BundleAvailabiltyCache.erase(bundleId);
    onComplete(*reply.NewPlayerStats, *reply.NewUserInventory);
  };
  // A null purchaseInfo becomes an empty string for FieldIfAny. The pointer is read here and not
  // in onBought, so the object need not live until the reply.
  CloudCall("BuyBundle")
      .Worded(CloudCall::kColonWording)
      .Field("bundleId", bundleId)
      .GameVersion()
      .FieldIfAny("purchaseInfo", purchaseInfo ? ToJsonText(*purchaseInfo) : QString())
      .OnRecord<IAPurchaseResponse>(200, kCompleted, onBought)
      .FailWithStatus(onFailed)
      .Send();
}

void PelmoraCloudMethods::RedeemSorvanePlusItems(const RedeemedSorvanePlusItems& redeemedItems,
                                                 IAPurchaseResult onComplete,
                                                 IntegerCallback onFailed) {
  const auto onGranted = [=](const IAPurchaseResponse& reply) {
    // Both records are needed for the references below. A 200 with statistics but no inventory
    // therefore ends in onFailed(-1), so -1 does not prove that the server refused.
    if (!reply.NewPlayerStats || !reply.NewUserInventory) return onFailed(-1);
    onComplete(*reply.NewPlayerStats, *reply.NewUserInventory);
  };
  CloudCall("RedeemSorvanePlusItems")
      .Field("redeemedItems", ToJsonText(redeemedItems))
      .GameVersion()
      .OnRecord<IAPurchaseResponse>(200, kCompleted, onGranted)
      .FailWithStatus(onFailed)
      .Send();
}

void PelmoraCloudMethods::UseVoiceTicket(VoidCallback onComplete, VoidCallback onFailed) {
  CloudCall("UseVoiceTicket")
      .GameVersion()
      .On(200, "successfully used ticket", onComplete)
      .Fail(onFailed)
      .Send();
}

void PelmoraCloudMethods::SkipSeasonPassLevel(VoidCallback onComplete, VoidCallback onFailed) {
  CloudCall("SkipSeasonPassLevel")
      .GameVersion()
      .On(200, "successfully skip level", onComplete)
      .Fail(onFailed)
      .Send();
}

void PelmoraCloudMethods::SavePurchasePayload(const PurchasePayload& payload,
                                              BooleanCallback onComplete, StringCallback onFailed) {
  // 201 counts as success too: saving the same payload again ends in onComplete(false), not in
  // onFailed.
  CloudCall::FunctionCallSetup("SavePurchasePayload")
      .Field("purchase_payload", ToJsonText(payload))
      .On(200, "success.", [=] { onComplete(true); })
      .On(201, "got a recently saved payload.", [=] { onComplete(false); })
      .FailWithText(onFailed)
      .Send();
}

void PelmoraCloudMethods::ProcessIAPV2(const PurchasePayload& payload, const Json& purchaseDetails,
                                       const PurchaseCloudLogData* logData,
                                       Callback<const IAPurchaseResponseV2*> onComplete,
                                       StringCallback onFailed) {
  // The callback takes a pointer so that 204, which brings no record, can be reported as null.
  // Callers must test it before reading success or refunded.
  const auto onProcessed = [=](const IAPurchaseResponseV2& reply) { onComplete(&reply); };
  // A repeated transaction (201) takes the same path as a new one (200), so the callback cannot
  // tell them apart by status. Without logData the field is still sent, holding the JSON text
  // null.
  CloudCall::FunctionCallSetup("ProcessIAPV2")
      .Field("purchase_payload", ToJsonText(payload))
      .Field("purchase_details", JsonText(purchaseDetails))
      .Field("purchase_log_data", logData ? ToJsonText(*logData) : "null")
      .OnRecord<IAPurchaseResponseV2>(200, "success.", onProcessed)
      .OnRecord<IAPurchaseResponseV2>(201, "Duplicate transaction. Returning.", onProcessed)
      .On(204, "success.", [=] { onComplete(nullptr); })
      .FailWithText(onFailed)
      .Send();
}
