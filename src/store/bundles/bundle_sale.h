#pragma once

#include <QString>

#include "base/catalogue/bundle_data.h"

struct StoreProduct;

// The two ways to pay for a bundle, shared by its card and the buy popup, and the prices they
// show.
namespace BundleSale {

inline constexpr double kVeilAlpha = 0.85;
inline constexpr int kNotEnoughGems = 212;

// A whole catalogue price of dollars is sold a cent lower: 5 is sold at 4.99.
qint64 SellingCents(int dollars);
// "4.99"
QString CentsText(qint64 cents);
// The store's own price less a cent, after its currency: "SAR 18.70" reads "SAR 18.69".
QString LocalizedLessACent(const StoreProduct& product);

// Hands the bundle to the store's payment; the fulfilment of the order ends it.
void PayWithMoney(const BundleData& bundle);
// Pays the server in gems, or offers more gems when the wallet is short.
void BuyWithGems(const BundleData& bundle);

void ShowGeneralError();
void ShowOutOfGems();

}  // namespace BundleSale
