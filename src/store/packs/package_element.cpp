/*
 * Fills the tiles that sell packs and passes on their taps. Each kind of tile formats its own
 * amount and hands the record to the shared Fill, which sets the catalogue price, ribbon, sale
 * badge and picture. A screen that wants the store's price must therefore write it after the fill.
 */
#include "store/packs/package_element.h"

#include <cmath>

#include "framework/library/extensions.h"
#include "store/pack_prices.h"

namespace {

// How much more than its plain amount a sale gives: 1000 at a factor of 0.8 is 25 % more.
int BonusOf(const InAppPurchase& pack) {
  // A plain amount of zero or less stops here, before the division below.
  if (!pack.HasDiscount() || pack.Amount <= 0) return 0;
  const double more = 100.0 * (pack.DiscountedAmount() - pack.Amount) / pack.Amount;
  // 300 raised to 400 is 33.3 and shows 33. A sale that gives no more than the plain amount shows
  // 0.
  return more > 0 ? int(std::lround(more)) : 0;
}

}  // namespace

PackageElement::PackageElement(QObject* parent, QStringList sprites, const QString& art)
    : QObject(parent), sprites_(std::move(sprites)) {
  set_art(art);
}

void PackageElement::Fill(const InAppPurchase& record, const QStringList& value) {
  record_ = record;
  set_productId(record.ProductId);
  set_value(value);
  const QString price = PackPrices::CatalogueText(record.Price);
  set_price(price);
  set_ribbonPrice(price);
  if (record.HasRibbon) {
    const std::vector<QString>& caption = record.RibbonCaption;
    // A caption given in one language is shown in both.
    const QString english = caption.empty() ? QString() : caption[0];
    set_ribbonCaption({english, caption.size() > 1 ? caption[1] : english});
  }
  set_useSaleBadge(record.HasDiscount());
  set_bonus(BonusOf(record));
  set_useRibbon(record.HasRibbon);
  // A graphic index that the tile has no picture for keeps the template's.
  if (record.GraphicID >= 0 && record.GraphicID < sprites_.size()) {
    // Indexes count from zero, so a GraphicID of 2 on a coin tile shows store/pack_coins_3.
    set_art(sprites_[record.GraphicID]);
  }
}

void PackageElement::Tap() {
  // Goes first, so that the purchaser knows the place before the screen's callback starts the
  // purchase.
  BeforeCallback();
  ButtonCallback();
}

CoinsPackageElement::CoinsPackageElement(QObject* parent, ::PurchasePlace place,
                                         const QString& kind)
    : PackageElement(
          parent,
          {"store/pack_" + kind + "_1", "store/pack_" + kind + "_2", "store/pack_" + kind + "_3",
           "store/pack_" + kind + "_4", "store/pack_" + kind + "_5", "store/pack_" + kind + "_6"},
          "store/pack_" + kind + "_1"),
      PurchasePlace(place) {}

void CoinsPackageElement::SetInAppPurchaseStats(const InAppPurchase& pack) {
  // The amount shown is the one with the sale applied; the bonus tells how far it lies above the
  // plain one.
  Fill(pack, Extensions::ToKFormatStrings(qint64{pack.DiscountedAmount()}));
}

void CoinsPackageElement::BeforeCallback() {
  if (Purchaser* purchaser = Purchaser::Instance()) purchaser->PurchasePlace = PurchasePlace;
}

VoiceTicketPackageElement::VoiceTicketPackageElement(QObject* parent)
    : PackageElement(parent, {"store/pack_voice_1", "store/pack_voice_2", "store/pack_voice_3"},
                     "store/pack_voice_1") {}

void VoiceTicketPackageElement::SetVoiceTicketPurchaseStats(const VoiceTicktesIAP& pack) {
  const QString amount = QString::number(pack.DiscountedAmount());
  // An amount of 5 reads "x5" in English and "5x" in Arabic.
  Fill(pack, {"x" + amount, amount + "x"});
}
