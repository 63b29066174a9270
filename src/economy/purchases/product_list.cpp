#include "backend/firebase_remote_config_client.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "economy/purchases/purchaser.h"
#include "engine/text.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/text/language.h"
#include "framework/text/string_extension.h"
#include "framework/text/translation.h"
#include "kits/store/order_book.h"

// The store's list of the catalogue's products, and their prices as the tiles show them.
namespace {

constexpr int kCentsPerDollar = 100;

// The convention of the tiles: a catalogue price of 5 is sold at 4.99.
qint64 SellingCents(float catalogueDollars) {
  return std::llround(double(catalogueDollars) * kCentsPerDollar) - 1;
}

// The store's title of a pack, in the player's language.
QString TitleOf(const InAppPurchase& pack) {
  if (pack.ItemId == "Coin" || pack.ItemId == "Gem" || pack.ItemId == "Voice") {
    return Format(Translation::Get("Store-Title-" + pack.ItemId), qint64(pack.DiscountedAmount()));
  }
  for (const char* kind : {"no_ads", "season_pass", "change_name"}) {
    if (pack.ItemId.toLower().contains(kind)) {
      return Translation::Get(QString("Store-Title-") + kind);
    }
  }
  return pack.ProductId;
}

// The name of the bundle that a product sells, as its card writes it.
QString BundleTitleOf(const GameData& catalogue, const QString& productId) {
  const auto bundle = std::ranges::find(catalogue.Bundles, productId, &BundleData::ProductId);
  if (bundle == catalogue.Bundles.end()) return productId;
  const QStringList title = BundleData::TitleOf(bundle->Duration, {productId, productId});
  return Language::Pick(title);
}

void AddDefinitions(std::vector<StoreProductDefinition>& into,
                    const std::vector<InAppPurchase>& packs) {
  for (const InAppPurchase& pack : packs) {
    into.push_back({pack.ProductId, TitleOf(pack), pack.ItemId, SellingCents(pack.Price),
                    StoreProductDefinition::Type(pack.Type)});
  }
}

// Every product record of the catalogue, inactive ones too: packs, bundles and offers.
std::vector<StoreProductDefinition> Definitions(const GameData& catalogue) {
  std::vector<StoreProductDefinition> products;
  AddDefinitions(products, catalogue.InAppPurchases);
  AddDefinitions(products, catalogue.GemPurchases);
  AddDefinitions(products, catalogue.VoiceTicketPurchases);
  // A bundle is listed at its whole price: its card and the payment take the cent off.
  for (const BundlePurchase& bundle : catalogue.BundlePurchases) {
    products.push_back({bundle.ProductId,
                        BundleTitleOf(catalogue, bundle.ProductId),
                        {},
                        qint64(bundle.Price) * kCentsPerDollar});
  }
  for (const Offer& offer : catalogue.Offers) {
    products.push_back({offer.ProductId, offer.ProductId, {}, SellingCents(offer.Price)});
  }
  if (const FirstTimeOffer& first = catalogue.FirstTimeOfferV2; !first.ProductId.isEmpty()) {
    products.push_back({first.ProductId,
                        Language::Pick("First Time Offer", "عرض لمرة واحدة"),
                        {},
                        SellingCents(first.Price)});
  }
  for (StoreProductDefinition& product : products) {
    if (const auto prices = catalogue.StorePrices.find(product.id);
        prices != catalogue.StorePrices.end()) {
      product.prices = prices->second;
    }
  }
  return products;
}

}  // namespace

std::vector<StoreProduct>& Purchaser::ListedProducts() {
  static std::vector<StoreProduct> products;
  return products;
}

void Purchaser::InitializeStore() {
  const std::shared_ptr<const GameData> catalogue = Catalogue::Current;
  if (!catalogue) return;
  const std::vector<StoreProductDefinition> products = Definitions(*catalogue);
  kit_.Initialize(products,
                  {this, [](const KitResult<std::vector<StoreProduct>>& listed) {
                     if (!listed.Completed())
                       return VlDebugLogger::General().LogError("[Purchaser]: " + listed.error);
                     Purchaser::ListedProducts() = listed.value;
                     ProductsListed.Raise();
                   }});
}

const StoreProduct* Purchaser::GetProductById(const QString& productId) const {
  return kit_.Find(productId);
}

StoreCharge Purchaser::PriceOf(const StoreProduct& product) {
  const std::shared_ptr<const GameData> catalogue = Catalogue::Current;
  const auto& bundles = catalogue ? catalogue->BundlePurchases : std::vector<BundlePurchase>();
  const auto bundle = std::ranges::find(bundles, product.id, &BundlePurchase::ProductId);
  if (bundle != bundles.end()) {
    // A bundle's card takes a cent off the store's own price, or off its whole dollars.
    const bool local = RemoteValues::LocalizedCurrency;
    const qint64 cents = local ? product.priceCents - 1 : SellingCents(float(bundle->Price));
    const QString code = local ? product.isoCurrencyCode : "USD";
    return {code, cents, (local ? FixRtlLetters(code) + " " : "$") + CentsText(cents)};
  }
  if (RemoteValues::LocalizedCurrency) {
    return {product.isoCurrencyCode, product.priceCents,
            FixRtlLetters(product.isoCurrencyCode) + " " + product.LocalizedPrice(true)};
  }
  // The tiles then show the catalogue's dollars, whatever the store's own currency.
  const std::vector<StoreProductDefinition> definitions =
      Catalogue::Current ? Definitions(*Catalogue::Current) : std::vector<StoreProductDefinition>();
  const auto found = std::ranges::find(definitions, product.id, &StoreProductDefinition::id);
  if (found == definitions.end()) {
    return {product.isoCurrencyCode, product.priceCents, product.localizedPriceString};
  }
  return {"USD", found->usdCents, "$" + CentsText(found->usdCents)};
}
