#pragma once

#include "base/catalogue/bundle_data.h"
#include "engine/routine.h"
#include "store/offers/merged_offer.h"

class OffersPanel;

// The home screen's choice of one purchase popup, once the player has moved about the menu a
// while: the first-time offer until it is bought, then a bundle that can be bought, or an offer.
namespace PurchasePopups {

// Once the store has listed its products, joins the remote schedule with the catalogue's offers.
Routine CheckOffers();
// The offers of the last join; empty before the first.
const std::vector<MergedOffer>& Offers();
// Whether the offers strip with these cards opens by itself at this start, which it does at most
// once a run, every so many app starts; if so, counts the opening.
bool TakeAutomaticOpening(const OffersPanel& panel);
// Opens the offers strip when the popup queue lets it.
void ShowPeriodicOffersPanel();

void ShowPurchasePopup();
void ShowFirstTimeOffer();
void ShowBundle();
// A one-time offer not shown before, else a running offer at random, in the offers popup.
void ShowOffer();
// The bundles of this period that the player may buy, else those of the next shorter one.
void TryShowBundle(BundleData::BundleDuration duration);

}  // namespace PurchasePopups
