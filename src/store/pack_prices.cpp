/*
 * Turns catalogue and store prices into text and looks up the product that the app store lists for
 * a pack.
 */
#include "store/pack_prices.h"

#include <cmath>

#include "backend/firebase_remote_config_client.h"
#include "economy/purchases/purchaser.h"
#include "framework/text/string_extension.h"
#include "kits/store/order_book.h"
#include "kits/store/store_kit.h"

namespace {
constexpr int kCentsPerDollar = 100;
}

// Rounding comes before the subtraction because a float may lie just under its price: 0.29 gives
// 28.99999 cents, which rounds to 29 and reads as 28 cents, where cutting it off would lose one
// more.
QString PackPrices::CatalogueText(float dollars) {
  // A price of nothing, which is a catalogue error, reads as nothing rather than as a negative.
  const qint64 cents = std::llround(double(dollars) * kCentsPerDollar) - 1;
  return "$" + CentsText(std::max<qint64>(cents, 0));
}

QString PackPrices::StoreText(const StoreProduct& product) {
  return FixRtlLetters(product.isoCurrencyCode) + " " + CentsText(product.priceCents, true);
}

QString PackPrices::StoreTextWithCents(const StoreProduct& product) {
  return FixRtlLetters(product.isoCurrencyCode) + " " + CentsText(product.priceCents);
}

const StoreProduct* PackPrices::OfferedProduct(const QString& productId) {
  // The result points at an element of the purchaser's list and is no copy, so use it at once and
  // do not keep it.
  for (const StoreProduct& product : Purchaser::ListedProducts()) {
    if (product.id == productId) return &product;
  }
  return nullptr;
}

const StoreProduct* PackPrices::LocalizedProduct(const QString& productId) {
  return RemoteValues::LocalizedCurrency ? OfferedProduct(productId) : nullptr;
}
