/*
 * Carries a purchase from the tap to the granted goods. `PurchaseProduct` stores the payload on
 * the server before the store takes the payment, and `ProcessPurchase` reads it back, so an order
 * left from an earlier session can be completed too. `ProcessOrder` has the cloud grant it, and
 * `OnFulfilled` closes it with the store and passes it on by category. `processing_` keeps an
 * order from being handled twice at once, and a single pair of callbacks serves the purchase under
 * way.
 */
#include "economy/purchases/purchaser.h"

#include <cmath>

#include "account/launch/catalogue_loader.h"
#include "account/player/pelmora_player.h"
#include "backend/firebase_database_client.h"
#include "backend/firebase_remote_config_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "cloud/pelmora_cloud_methods.h"
#include "engine/text.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/popups/feedback_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/string_extension.h"
#include "framework/text/translation.h"

namespace {

constexpr double kVeilAlpha = 0.85;
constexpr int kCentsPerDollar = 100;

const VlDebugLogger& Logger() {
  static const VlDebugLogger logger("[Purchaser]:");
  return logger;
}

}  // namespace

void Purchaser::OnCreate() {
  // The product list is built from the catalogue, so the store is set up whenever one comes into
  // force.
  CatalogueLoader::InForce.Subscribe(this, [this] { InitializeStore(); });
  kit_.Purchased.Subscribe(this, [this](const StoreOrder& order) { ProcessPurchase(order); });
  kit_.Failed.Subscribe(this, [this](const QString&, const QString& reason) {
    OnStoreFailed(reason, reason == StoreKit::kDuplicateTransaction ? "Purchase_AlreadyBought"
                                                                    : "Purchase_Failed");
  });
  // A payment that waits for approval is neither a success nor a failure, so the callbacks are
  // dropped without being called. If it is approved later, the order arrives through `Purchased`.
  kit_.Deferred.Subscribe(this, [this](const QString& productId) {
    Logger().Log("The payment for " + productId + " waits for an approval.");
    GenericPopUp::HideLoading();
    ClearCallbacks();
  });
}

void Purchaser::PurchaseProduct(const QString& productId, const PurchasePayload& payload,
                                ConfirmedCallback onConfirmed, StringCallback onFailed) {
  // `Find` may give null for an unknown id; the overload below refuses it.
  PurchaseProduct(kit_.Find(productId), payload, onConfirmed, onFailed);
}

void Purchaser::PurchaseProduct(const StoreProduct* product, const PurchasePayload& payload,
                                ConfirmedCallback onConfirmed, StringCallback onFailed) {
  // The product is looked up again by its id, as the one passed in may no longer be listed.
  const QString refusal = !kit_.IsInitialized() ? "The store is not ready."
                          : !product || !kit_.Find(product->id)
                              ? "The product is not available for purchase."
                              : QString();
  if (!refusal.isEmpty()) {
    Logger().LogError(refusal);
    // The selling screens have raised the veil already.
    GenericPopUp::HideLoading();
    FeedbackManager::Instance()->ShowFaliure(Feedback::Fail, Translation::Get("Purchase_Failed"));
    // Calls the callback it was given and leaves the stored pair alone, which may belong to
    // another purchase.
    if (onFailed) onFailed(refusal);
    return;
  }
  onPurchaseConfirmed = onConfirmed;
  onPurchaseFailed = onFailed;
  GenericPopUp::ShowLoading(kVeilAlpha);
  // Copied because the payload is saved first and the pointer may not last until the answer comes.
  const StoreProduct selling = *product;
  // The payment waits until the payload is stored: an order whose payload can't be read back is
  // not sent to be granted.
  AddPayloadCache(selling.id, payload,
                  {this,
                   [this, selling](bool stored) {
                     // False means that nothing new was stored. The attempt then ends quietly,
                     // with no payment and neither callback called.
                     if (stored) return kit_.Purchase(selling, PriceOf(selling));
                     Logger().Log("A payload for " + selling.id + " was stored a moment ago.");
                     GenericPopUp::HideLoading();
                     ClearCallbacks();
                   }},
                  {this, [this](const QString& error) { OnStoreFailed(error); }});
}

void Purchaser::OnStoreFailed(const QString& reason, const QString& feedbackKey) {
  Logger().LogError("The purchase failed: " + reason);
  GenericPopUp::HideLoading();
  FeedbackManager::Instance()->ShowFaliure(Feedback::Fail, Translation::Get(feedbackKey));
  Fail(reason);
}

void Purchaser::AddPayloadCache(const QString&, const PurchasePayload& payload,
                                BooleanCallback onComplete, StringCallback onFailed) {
  PelmoraCloudMethods::SavePurchasePayload(payload, onComplete, onFailed);
}

// Reads the payload stored for this player and product. A missing record counts as a failure, so
// one of the two callbacks hears about it.
void Purchaser::GetPayloadCache(const QString& productId,
                                Callback<const PurchasePayload&> onComplete,
                                StringCallback onFailed) {
  const QString location = "PurchasePayloads/" + PelmoraPlayer::GetUserId() + "/" + productId;
  try {
    const auto onRead = [onComplete, onFailed](const std::optional<PurchasePayload>& payload) {
      payload ? onComplete(*payload) : onFailed("No payload is stored for this product.");
    };
    FirebaseDatabaseClient::GetDataFromLocation<PurchasePayload>({location}, {this, onRead},
                                                                 onFailed);
  } catch (const std::exception& error) {
    // An exception thrown while the read is being started takes the same way as a failed read.
    onFailed(error.what());
  }
}

// `handedOver` is called once all orders have been passed on, not once they are granted: the
// payload reads and cloud calls may still be running.
void Purchaser::ProcessAllPending(VoidCallback handedOver) {
  kit_.FetchPending({this, [this, handedOver](const std::vector<StoreOrder>& orders) {
                       for (const StoreOrder& order : orders) ProcessPurchase(order);
                       handedOver();
                     }});
}

void Purchaser::ProcessPurchase(const StoreOrder& order) {
  // The same order can come from `Purchased` and from `FetchPending`; the second is dropped while
  // the first is under way. Every way out, good or bad, must erase the id, or the order could not
  // be tried again in this session.
  if (!processing_.insert(order.transactionId).second) return;
  GetPayloadCache(
      order.productId,
      {this, [this, order](const PurchasePayload& payload) { ProcessOrder(order, payload); }},
      {this, [this, order](const QString& error) {
         Logger().LogError("No payload found.");
         processing_.erase(order.transactionId);
         FailWithPopup(error);
       }});
}

// Gives nothing when the device itself logs the sale. Otherwise the cloud gets a record, which
// stays without currency and items if the product isn't listed.
std::optional<PurchaseCloudLogData> Purchaser::LogDataOf(const StoreOrder& order) const {
  if (Catalogue::Current && Catalogue::Current->IAPLocalLog) return std::nullopt;
  PurchaseCloudLogData log;
  if (const StoreProduct* product = kit_.Find(order.productId)) {
    log.currency = product->isoCurrencyCode;
    log.items.push_back(
        {product->id, product->title, double(product->priceCents) / kCentsPerDollar, 1});
  }
  return log;
}

void Purchaser::ProcessOrder(const StoreOrder& order, const PurchasePayload& payload) {
  const std::optional<PurchaseCloudLogData> log = LogDataOf(order);
  PelmoraCloudMethods::ProcessIAPV2(payload, order.Details(), log ? &*log : nullptr,
                                    {this,
                                     [this, order, payload](const IAPurchaseResponseV2* reply) {
                                       // Erased before the reply is handled, so the id is free
                                       // again whatever the outcome.
                                       processing_.erase(order.transactionId);
                                       OnFulfilled(order, payload, reply);
                                     }},
                                    {this, [this, order](const QString& error) {
                                       processing_.erase(order.transactionId);
                                       FailWithPopup(error);
                                     }});
}

void Purchaser::OnFulfilled(const StoreOrder& order, const PurchasePayload& payload,
                            const IAPurchaseResponseV2* reply) {
  // Tested before `success`, because a refunded order has to be closed with the store, while one
  // that merely failed must stay open.
  if (reply && reply->refunded) return OnRefunded(order);
  // Without a record nothing can be shown; the order stays with the store for the next start.
  if (!reply || !reply->success) return FailWithPopup("The purchase was not fulfilled.");
  // Called only now that the server has confirmed the grant. If the app stops earlier, the order
  // is still pending and `ProcessAllPending` can pick it up.
  kit_.Finish(order.transactionId);
  // Sandbox orders are kept out of the purchase reports.
  if (!reply->validation.isSandbox) LogPurchaseEvent(reply->validation.id, order);
  switch (payload.category) {
    case PurchaseCategory::Product:
      ProcessIAP(payload, reply->result);
      break;
    case PurchaseCategory::Offer:
      ProcessOffer(payload, reply->result);
      break;
    case PurchaseCategory::Bundle:
      ProcessBundle(payload, reply->result);
      break;
    default:
      ShowPlainSuccess(reply->result);
  }
  if (onPurchaseConfirmed) onPurchaseConfirmed(reply->result);
  // Dropped so that an order completed later, such as a pending one, does not call back a screen
  // that didn't ask for it.
  ClearCallbacks();
}

// The order has ended without a grant, so the store forgets it, and the player learns why.
void Purchaser::OnRefunded(const StoreOrder& order) {
  Logger().Log("The order " + order.transactionId + " was refunded.");
  kit_.Finish(order.transactionId);
  FailWithPopup("The order was refunded.", "Purchasing-Refunded");
}

// Unlike `OnStoreFailed`, which gives brief feedback, this shows a notice. It serves the orders
// that fail after the store has reported them.
void Purchaser::FailWithPopup(const QString& error, const QString& keys) {
  GenericPopUp::HideLoading();
  GenericPopUp::KeyedNotice(keys).Show();
  Fail(error);
}

void Purchaser::Fail(const QString& error) {
  // Copied and cleared before the call, so that a callback which starts another purchase doesn't
  // have its new callbacks wiped.
  const StringCallback onFailed = onPurchaseFailed;
  ClearCallbacks();
  if (onFailed) onFailed(error);
}

void Purchaser::ClearCallbacks() {
  onPurchaseConfirmed = {};
  onPurchaseFailed = {};
}
