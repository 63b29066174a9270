#pragma once

#include "engine/callback.h"

struct Item;

// Buying or renting a gift in the middle of a match.
namespace GiftPurchase {

// Asks first. `owned` runs when the player closes the notice of success.
void RentOrBuyAction(const Item& item, VoidCallback owned);

}  // namespace GiftPurchase
