/*
 * Shows one offer with a countdown and takes its card out of the strip once the offer ends or is
 * bought. SetOffer and removeFromStrip have to be set before the card is enabled, because OnEnable
 * judges the stored end date and offer id and may remove the card at once. Removal destroys the
 * card, so nothing here touches it afterwards.
 */
#include "store/small_offer/small_offer.h"

#include "account/player/pelmora_player.h"
#include "framework/library/extensions.h"
#include "framework/popups/generic_pop_up.h"

namespace {
constexpr double kCountdownStep = 1;
}

SmallOffer::SmallOffer() : contents_(Add<OfferContents>()) {}

void SmallOffer::SetOffer(const MergedOffer& offer, JDateTime endDate) {
  offer_ = offer;
  set_offerId(offer.OfferId);
  contents_->Fill(offer, OfferContents::Counting::EveryTile);
  offerEndDate_ = endDate;
  set_timeLeft(Extensions::GetTimeLeft(offerEndDate_, OfferContents::kTimerFormat));
}

bool SmallOffer::Over() const {
  // The end moment itself already counts as over.
  return offerEndDate_.value <= JDateTime::NowTimestamp().value ||
         std::ranges::count(PelmoraPlayer::Stats().BoughtOffers, offer_.OfferId) > 0;
}

void SmallOffer::OnEnable() {
  if (Over()) return removeFromStrip();
  timerRoutine_ = Start(CountingDown());
}

void SmallOffer::OnDisable() { timerRoutine_.Stop(); }

Routine SmallOffer::CountingDown() {
  for (;;) {
    if (offerEndDate_.value <= JDateTime::NowTimestamp().value) {
      set_timeLeft(Extensions::GetTimeLeft(offerEndDate_, OfferContents::kTimerFormat));
      removeFromStrip();
      co_return;
    }
    // Worked out from the end date at each step, so late wake-ups do not add up.
    set_timeLeft(Extensions::GetTimeLeft(offerEndDate_, OfferContents::kTimerFormat));
    co_await RealSeconds(kCountdownStep);
  }
}

void SmallOffer::BuyOffer() {
  if (!activeInHierarchy()) return;
  OfferSale::Buy(offer_, Bind([this](const IAPurchaseResponse&) {
                   GenericPopUp::HideLoading();
                   removeFromStrip();
                 }));
}
