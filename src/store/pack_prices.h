#pragma once

#include <QString>

struct StoreProduct;

// The price texts of the selling screens. Prices are counted in whole cents, never in floats.
namespace PackPrices {

// A catalogue price is sold one cent lower: 5 reads "$4.99".
QString CatalogueText(float dollars);
// The store's own price in its currency: "SAR 18.7".
QString StoreText(const StoreProduct& product);
// The store's price with both decimals: "SAR 18.70". The store lists a product at the price that
// it charges, which is already one cent below the catalogue's.
QString StoreTextWithCents(const StoreProduct& product);
// The product that the app store offers under this id, if it lists one.
const StoreProduct* OfferedProduct(const QString& productId);
// The same, only while the remote switch asks for the store's prices.
const StoreProduct* LocalizedProduct(const QString& productId);

}  // namespace PackPrices
