/*
 * Reads and writes the stored values that pace the offers strip, each under its own key in the
 * stored settings.
 */
#include "store/offers_popup/offer_counts.h"

#include "engine/stored_settings.h"

namespace {

// Values already stored are found by these exact names, so renaming a key loses them.
constexpr const char* kOffersSessionCount = "OffersSessionCount";
constexpr const char* kShownInitialOffers = "HasShownInitialOffersPopup";
constexpr const char* kShownOffers = "Shown-Offers";

}  // namespace

namespace OfferCounts {

int OffersSessionCount() { return StoredSettings::GetInt(kOffersSessionCount); }

void SetOffersSessionCount(int count) { StoredSettings::SetInt(kOffersSessionCount, count); }

bool HasShownInitialOffersPopup() { return StoredSettings::GetInt(kShownInitialOffers) == 1; }

void SetHasShownInitialOffersPopup(bool shown) {
  StoredSettings::SetInt(kShownInitialOffers, shown);
}

// Each id is stored with a semicolon before it: adding "a" to an empty text gives ";a", which
// splits into an empty entry and "a".
QStringList ShownOffers() { return StoredSettings::GetString(kShownOffers).split(';'); }

// Does not look for the id first, so adding it twice lists it twice.
void AddShownOffer(const QString& offerId) {
  StoredSettings::SetString(kShownOffers, StoredSettings::GetString(kShownOffers) + ';' + offerId);
}

void CountSession() { SetOffersSessionCount(OffersSessionCount() + 1); }

}  // namespace OfferCounts
