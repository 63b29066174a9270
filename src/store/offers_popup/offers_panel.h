#pragma once

#include "engine/object_list.h"
#include "framework/panels/level_three_panel.h"
#include "store/offers/merged_offer.h"

class SmallOffer;

// The offers strip: a card for every running offer, or a word that there is none. Its cards stay
// while it is closed, and count down only while it is open.
class OffersPanel : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The menu scene adds it")
  VIEW_PART(ObjectList, smallOffers)
  VIEW_STATE(bool, noOffers, true)
  // Until the home screen has looked for the running offers.
  VIEW_STATE(bool, loading, true)

 public:
  OffersPanel();

  void AddOffer(const MergedOffer& offer, JDateTime endDate);
  void RemoveOffer(SmallOffer* card);
  // Opens the strip; `fromQueue` gives the popup queue's turn back when it closes.
  void Present(bool fromQueue = false);
  void FinishLoading() { set_loading(false); }

  const std::vector<SmallOffer*>& SmallOffers() const { return cards_; }

  // Whether the home screen's offers button shows that there is something new.
  bool Indicator() const { return indicator_; }
  static inline Event<bool> IndicatorChanged;

 private:
  void OnCreate() override;
  void SetIndicator(bool shown);

  // The cards' parent, switched on only while the strip is open.
  Component* offersParent_;
  std::vector<SmallOffer*> cards_;
  bool indicator_ = false;
};
