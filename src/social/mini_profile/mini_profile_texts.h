#pragma once

#include <QString>

struct StoreProduct;

// What the player's popup composes from a record, as plain functions.
namespace MiniProfileTexts {

// "ID: 123-456-789"; in Arabic the label comes first in reading order, and the id stays left to
// right inside it. A bot's made-up id is shown as it is.
QString IdLabel(const QString& id, bool arabic, bool grouped = true);
// The season pass as a gift: the catalogue's price one cent lower, or the store's own.
QString GiftPrice(float cataloguePrice, const StoreProduct* storeProduct);
// Empty for a bio of only blanks.
QString Bio(const QString& caption);

}  // namespace MiniProfileTexts
