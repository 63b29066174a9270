/*
 * Answers with one JSON snapshot of the offers popup, the strip, the panel queue and the stored
 * counts, so that a script can compare them at one moment. The handler advances no frame, so the
 * values belong together.
 */
#include "framework/panels/level_parents.h"
#include "framework/panels/queuing_manager.h"
#include "store/offers_popup/offer_counts.h"
#include "store/offers_popup/offers_panel.h"
#include "store/offers_popup/offers_popup.h"
#include "store/small_offer/small_offer.h"
#include "tools/pilot/commands.h"

namespace {

// "offers": what the offers popup and strip show, and what the pacing has stored.
const PilotCommand kOffers("offers", [](Pilot&, const QString&) -> Json {
  auto* popup = LevelThreeParent::Get<OffersPopup>();
  auto* strip = LevelThreeParent::Get<OffersPanel>();
  // Nothing yet, outside the main menu.
  if (!popup || !strip) return Json();
  // Starts as an array, so that a strip without cards answers [] and not null.
  Json cards = Json::array();
  for (const SmallOffer* card : strip->SmallOffers())
    cards.push_back(card->offerId().toStdString());
  // The popup's offer is read only while it shows; otherwise the answer holds an empty string.
  return Json{{"popup", (popup->IsShowing() ? popup->Offer().OfferId : QString()).toStdString()},
              {"strip", strip->IsShowing()},
              {"loading", strip->loading()},
              {"cards", cards},
              {"indicator", strip->Indicator()},
              {"queue", QueuingManager::Instance()->IsShowing()},
              {"sessionCount", OfferCounts::OffersSessionCount()},
              {"shownInitial", OfferCounts::HasShownInitialOffersPopup()},
              {"shownOffers", OfferCounts::ShownOffers().join(';').toStdString()}};
});

}  // namespace
