/*
 * Composes the popup's short texts from the values passed in, keeping no state between calls.
 */
#include "social/mini_profile/mini_profile_texts.h"

#include "engine/text.h"
#include "framework/widgets/input/separated_input_field.h"
#include "store/pack_prices.h"

namespace MiniProfileTexts {

QString IdLabel(const QString& id, bool arabic, bool grouped) {
  const QString shown = grouped ? SeparatedInputField::SeparateString(id, 3, "-") : id;
  return arabic ? "رمز اللاعب: " + IsolateNumber(shown) : "ID: " + shown;
}

QString GiftPrice(float cataloguePrice, const StoreProduct* storeProduct) {
  // A null store product selects the catalogue price.
  return storeProduct ? PackPrices::StoreText(*storeProduct)
                      : PackPrices::CatalogueText(cataloguePrice);
}

// Trimming serves only the test: a caption with any text comes back unchanged, outer blanks
// included.
QString Bio(const QString& caption) { return caption.trimmed().isEmpty() ? QString() : caption; }

}  // namespace MiniProfileTexts
