#pragma once

#include "store/offers/offer_contents.h"

// The card of one running offer in the offers strip: what it gives, its prices, the time left and
// a buy button. It leaves the strip once bought, once over, or once the player's statistics show
// it bought.
class SmallOffer : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The offers strip adds it")
  VIEW_PART(OfferContents, contents)
  VIEW_STATE(QString, offerId)
  VIEW_STATE(QString, timeLeft)

 public:
  SmallOffer();

  void SetOffer(const MergedOffer& offer, JDateTime endDate);
  Q_INVOKABLE void BuyOffer();

  // Whether it should leave the strip rather than show.
  bool Over() const;
  const MergedOffer& Offer() const { return offer_; }

  // Takes the card out of its strip, which destroys it.
  VoidCallback removeFromStrip;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Routine CountingDown();

  MergedOffer offer_;
  JDateTime offerEndDate_;
  RoutineHandle timerRoutine_;
};
