/*
 * Tells whether a product is on sale and how much it then gives, rounded up: 100 at a factor of
 * 0.75 becomes 134.
 */
#include "base/catalogue/products.h"

#include <algorithm>
#include <cmath>
#include <limits>

bool InAppPurchase::HasDiscount() const { return std::abs(Discount - 1) > 0.01f; }

int InAppPurchase::DiscountedAmount() const {
  if (Discount <= 0) return Amount;
  // Divided in single precision, where 1000 / 0.8 is exactly 1250.
  const double amount = std::ceil(static_cast<float>(Amount) / Discount);
  // Clamped before the cast, which is undefined for values beyond int.
  return static_cast<int>(std::clamp<double>(amount, 0, std::numeric_limits<int>::max()));
}
