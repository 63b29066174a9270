/*
 * Shows one bundle with its contents and price, locks it until its reset time and starts its
 * purchase. SetData fills the card and then asks for availability, which either clears the timer
 * or starts a countdown that unlocks the card when it runs out. Hiding the card stops the
 * countdown, and showing it asks again. After the confirmation, gems go straight to BundleSale,
 * while real money first needs a fresh availability read that bypasses the cache.
 */
#include "store/bundles/bundle_package_element.h"

#include "app/online_manager.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "framework/library/extensions.h"
#include "framework/panels/queuing_manager.h"
#include "framework/popups/generic_pop_up.h"
#include "framework/text/string_extension.h"
#include "framework/text/translation.h"
#include "store/bundles/bundle_availability.h"
#include "store/bundles/bundle_countdown.h"
#include "store/bundles/bundle_sale.h"
#include "store/bundles/bundle_shelf.h"

namespace {

using Currency = Item::CurrencyTypes;
using Duration = BundleData::BundleDuration;

// The result points into the current catalogue, so SetData keeps a copy and not the pointer. It is
// null for a bundle that is not paid with money, when no catalogue is loaded, or when no purchase
// has the product id.
const BundlePurchase* PurchaseOf(const BundleData& data) {
  if (data.CurrencyType != Currency::IAP || !Catalogue::Current) return nullptr;
  const auto& purchases = Catalogue::Current->BundlePurchases;
  const auto found = std::ranges::find(purchases, data.ProductId, &BundlePurchase::ProductId);
  return found == purchases.end() ? nullptr : &*found;
}

QString PictureOf(Duration duration) {
  switch (duration) {
    case Duration::Daily:
      return "store/bundle_daily";
    case Duration::Weekly:
      return "store/bundle_weekly";
    case Duration::Monthly:
      return "store/bundle_monthly";
  }
  return "store/special_selection";
}

}  // namespace

const std::vector<BundleColor>& BundlePackageElement::Colors() {
  static const std::vector<BundleColor> colors = {
      {"#1f8f84", "#0d3f3f", "#3fe0cc"},
      {"#7b4fd0", "#2e1a66", "#ffd866"},
      {"#b5285a", "#4a0c26", "#ffb0c8"},
  };
  return colors;
}

BundlePackageElement::BundlePackageElement() : lines_(new ObjectList(this)) {}

void BundlePackageElement::SetData(const BundleData& data) {
  // Stored first, because FillLines and AskAvailability read data_ and not the argument.
  data_ = data;
  set_bundleId(data.BundleId);
  const BundlePurchase* purchase = PurchaseOf(data);
  bundlePurchase_ = purchase ? std::optional(*purchase) : std::nullopt;
  // A graphic that the card has no colours for keeps the card's own look.
  if (data.GraphicID >= 0 && data.GraphicID < int(Colors().size())) {
    const BundleColor& scheme = Colors()[size_t(data.GraphicID)];
    set_gradient1(scheme.GradientColor1);
    set_gradient2(scheme.GradientColor2);
    set_border(scheme.Border);
  }
  set_name(BundleData::TitleOf(data.Duration, name()));
  set_picture(PictureOf(data.Duration));
  FillLines();
  set_gemPrice(data.CurrencyType == Currency::Gem);
  set_price(PriceText(data, purchase));
  AskAvailability();
}

QString BundlePackageElement::PriceText(const BundleData& data, const BundlePurchase* purchase) {
  if (data.CurrencyType == Currency::IAP && purchase) {
    return "$" + BundleSale::CentsText(BundleSale::SellingCents(purchase->Price));
  }
  return QString::number(data.Price);
}

void BundlePackageElement::FillLines() {
  // The list is emptied before the lines are destroyed, so that it never holds one that is gone.
  lines_->Clear();
  for (BundleContentItem* line : pool_) line->Destroy();
  pool_.clear();
  for (const RewardItem& item : data_.BundleContents) {
    auto* line = Add<BundleContentItem>();
    line->SetContent(item);
    pool_.push_back(line);
    lines_->Append(line);
  }
}

void BundlePackageElement::AskAvailability() {
  ReadBundleAvailability(data_, Bind([this](bool available, JDateTime resetTime) {
                           set_locked(!available);
                           if (available) return set_resetTimer({});
                           // A hidden card starts no countdown; OnEnable asks again and starts it
                           // then.
                           if (activeInHierarchy()) Countdown(resetTime);
                         }),
                         /*useCache=*/true);
}

// A card that shows again, with its page as it was, may have been bought elsewhere meanwhile.
void BundlePackageElement::OnEnable() {
  // An empty id means that there is no bundle to ask about yet.
  if (!data_.BundleId.isEmpty()) AskAvailability();
}

void BundlePackageElement::OnDisable() { countdown_.Stop(); }

void BundlePackageElement::Countdown(JDateTime end) {
  // One countdown at a time: two routines would both write the timer, perhaps towards different
  // ends.
  countdown_.Stop();
  countdown_ = Start(CountingDown(end));
}

Routine BundlePackageElement::CountingDown(JDateTime end) {
  for (;;) {
    // With 90 minutes left the text is rewritten every 60 seconds, and under an hour every second.
    // With three hours left it is written once and the routine ends, leaving the card locked until
    // availability is asked again.
    const BundleCountdown::Pass pass =
        BundleCountdown::PassFor(end.value - JDateTime::NowTimestamp().value);
    if (pass.format.isEmpty()) {
      // The period is over: the bundle is for sale again.
      set_resetTimer({});
      set_locked(false);
      co_return;
    }
    set_resetTimer(Extensions::GetTimeLeft(end, pass.format));
    if (pass.again == 0) co_return;
    co_await RealSeconds(pass.again);
  }
}

void BundlePackageElement::Buy() {
  if (locked() || checking()) return;
  GenericPopUp::SimpleMessagePopUp()
      .SetMessage(Translation::GetRaw("Payment-Notification-message"))
      .SetType(ButtonType::TwoButtons)
      .OnSubmit(Translation::Get("Sure"), Bind([this] { BuyButtonAction(); }))
      .OnCancel(Translation::Get("Close"))
      .Show();
}

void BundlePackageElement::BuyButtonAction() {
  if (data_.CurrencyType == Currency::IAP) return BuyWithMoney();
  BundleSale::BuyWithGems(data_);
}

void BundlePackageElement::BuyWithMoney() {
  GenericPopUp::ShowLoading(BundleSale::kVeilAlpha);
  // Keeps Buy from opening a second confirmation while the database is read. Both answers clear
  // it, or the card could not be bought again.
  set_checking(true);
  // A fresh read: the cache may be older than a purchase on another device.
  ReadBundleAvailability(data_, Bind([this](bool available, JDateTime) {
                           set_checking(false);
                           // The veil is left up when the payment goes ahead; the two other paths
                           // lift it here.
                           if (available) return BundleSale::PayWithMoney(data_);
                           GenericPopUp::HideLoading();
                           // The read has just cached the new reset time, so this refill finds the
                           // bundle locked without another trip to the database.
                           SetData(data_);
                           BundleSale::ShowGeneralError();
                         }),
                         /*useCache=*/false, Bind([this](const QString&) {
                           set_checking(false);
                           GenericPopUp::HideLoading();
                           BundleSale::ShowGeneralError();
                         }));
}
