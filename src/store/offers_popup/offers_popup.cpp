#include "store/offers_popup/offers_popup.h"

#include "framework/library/extensions.h"
#include "framework/panels/back_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/string_extension.h"

namespace {
constexpr double kCountdownStep = 1;
}

OffersPopup::OffersPopup() : contents_(Add<OfferContents>()) { PopupId = "OffersPopup"; }

void OffersPopup::OnCreate() {
  OnShow.Subscribe(this, [this] { opening_.Release(); });
  OnHide.Subscribe(this, [this] {
    opening_.Release();
    timerRoutine_.Stop();
  });
}

void OffersPopup::Show(const MergedOffer& offer, JDateTime endDate, bool fromQueue) {
  offerEndDate_ = endDate;
  offer_ = offer;
  set_oneTime(offer.IsOneTime);
  const QStringList& titles = offer.TitleStrings;
  if (titles.isEmpty()) {
    set_offerTitle({QString(), QString()});
  } else {
    set_offerTitle({titles[0], titles.size() >= 2 ? FixRtlLetters(titles[1]) : titles[0]});
  }
  contents_->Fill(offer, OfferContents::Counting::CurrenciesAndPasses);
  if (!IsShowing()) opening_ = BackManager::Lock("OffersPopup");
  // A second offer for the open popup takes its place; the popup keeps its one way out.
  Open(fromQueue);
  if (oneTime()) {
    timerRoutine_.Stop();
  } else if (!timerRoutine_) {
    timerRoutine_ = Start(CountingDown());
  }
}

Routine OffersPopup::CountingDown() {
  for (;;) {
    if (offerEndDate_.value <= JDateTime::NowTimestamp().value) {
      // The offer is over. Closing this way drops the back handler and ends the queue's turn.
      Hide();
      co_return;
    }
    set_timer(Extensions::GetTimeLeft(offerEndDate_, OfferContents::kTimerFormat));
    co_await RealSeconds(kCountdownStep);
  }
}

void OffersPopup::BuyOffer() {
  if (!IsShowing() || closing()) return;
  OfferSale::Buy(offer_, Bind([this](const IAPurchaseResponse&) {
                   GenericPopUp::HideLoading();
                   // The rewards are on screen by now, with their own back handler above this
                   // popup's: a back press would close them instead.
                   Hide();
                 }));
}
