#pragma once

#include <QStringList>

// What the offers' pacing keeps: whether the offers strip opened by itself in this run, the app
// starts since it last did, whether it ever did, and the one-time offers already shown. All but
// the first are stored.
namespace OfferCounts {

inline bool OffersShownThisSession = false;

int OffersSessionCount();
void SetOffersSessionCount(int count);
bool HasShownInitialOffersPopup();
void SetHasShownInitialOffersPopup(bool shown);
QStringList ShownOffers();  // Begins with an empty entry.
void AddShownOffer(const QString& offerId);

// Counts this app start, once a launch.
void CountSession();

}  // namespace OfferCounts
