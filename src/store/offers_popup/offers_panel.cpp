#include "store/offers_popup/offers_panel.h"

#include "store/small_offer/small_offer.h"

OffersPanel::OffersPanel() : smallOffers_(new ObjectList(this)) {
  PopupId = "OffersPanel";
  offersParent_ = AddInactive<Component>();
}

void OffersPanel::OnCreate() {
  SetBackButton(Bind([this] { GoBack(); }));
  OnHide.Subscribe(this, [this] { offersParent_->SetActive(false); });
}

void OffersPanel::AddOffer(const MergedOffer& offer, JDateTime endDate) {
  auto* card = offersParent_->Add<SmallOffer>();
  card->removeFromStrip = Bind([this, card = Weak(card)] {
    // Never from inside the card's own routine or activation, which its removal ends.
    After(0, [this, card] {
      if (card) RemoveOffer(card);
    });
  });
  card->SetOffer(offer, endDate);
  cards_.push_back(card);
  smallOffers_->Append(card);
  set_noOffers(false);
  SetIndicator(!card->activeInHierarchy());
}

void OffersPanel::RemoveOffer(SmallOffer* card) {
  if (std::erase(cards_, card) == 0) return;
  smallOffers_->Remove(card);
  card->Destroy();
  set_noOffers(cards_.empty());
  SetIndicator(!cards_.empty());
}

void OffersPanel::Present(bool fromQueue) {
  // What ended or was bought while the strip was closed is gone before it shows.
  for (SmallOffer* card : std::vector(cards_)) {
    if (card->Over()) RemoveOffer(card);
  }
  SetIndicator(false);
  offersParent_->SetActive(true);
  Open(fromQueue);
}

void OffersPanel::SetIndicator(bool shown) {
  if (std::exchange(indicator_, shown) != shown) IndicatorChanged.Raise(shown);
}
