#pragma once

#include <QStringList>

#include "engine/routine.h"
#include "framework/panels/hold.h"
#include "framework/panels/level_three_panel.h"
#include "store/offers/offer_contents.h"

// The popup that sells one offer large: its title, what it gives, its new and old price, and the
// time left until it ends, or a mark that it is offered only once. It closes by itself when its
// time is up.
class OffersPopup : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  VIEW_PART(OfferContents, contents)
  // English, then Arabic; both the same for a title of one language.
  VIEW_STATE(QStringList, offerTitle)
  VIEW_STATE(bool, oneTime)
  VIEW_STATE(QString, timer)

 public:
  OffersPopup();

  // Fills the popup and opens it; on the open popup it only changes what it shows. With
  // `fromQueue`, the popup queue's turn is given back once, however the popup closes.
  void Show(const MergedOffer& offer, JDateTime endDate, bool fromQueue = true);
  Q_INVOKABLE void BuyOffer();

  const MergedOffer& Offer() const { return offer_; }

 private:
  void OnCreate() override;
  Routine CountingDown();

  MergedOffer offer_;
  JDateTime offerEndDate_;
  RoutineHandle timerRoutine_;
  // The back key waits while the popup comes in.
  Hold opening_;
};
