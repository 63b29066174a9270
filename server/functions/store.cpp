#include <cmath>

#include "server/admin.h"
#include "server/base/refusal.h"
#include "server/base/secrets.h"
#include "server/base/text.h"
#include "server/functions/catalogue.h"
#include "server/functions/player.h"
#include "server/functions/purchases.h"
#include "server/services.h"

// The app store's side of a payment, as the desktop's payment sheet reaches it: it records each
// order with a transaction id of its own, and is the only one that can call an order paid.
namespace server {
namespace {

constexpr int kNoSuchProduct = 216;
constexpr int kNoSuchOrder = 217;
constexpr int kSoldOut = 215;
constexpr int kLargestAmountCents = 1'000'000;
constexpr int kCentsPerDollar = 100;
constexpr auto kDollars = "USD";
// Orders of one player that are neither granted nor refused; a client that keeps opening new
// ones without finishing them is stopped here.
constexpr size_t kMostOpenOrders = 20;
constexpr size_t kShortestId = 16, kLongestId = 64;

// A payment that waits for somebody's approval; the admin command settles it.
constexpr auto kDeferred = "deferred";
constexpr auto kRefused = "refused";

bool IsCapital(char letter) { return letter >= 'A' && letter <= 'Z'; }
bool IsIdLetter(char letter) {
  return std::isalnum(static_cast<unsigned char>(letter)) || letter == '-';
}

// A catalogue price of 5 is sold at 4.99, as the tiles show it: in single precision, as the client
// reads the catalogue. None for a product without a price.
std::int64_t SellingCents(const Json& product) {
  const Json& price = Child(product, "Price");
  if (!price.is_number()) return 0;
  return std::llround(double(float(price.get<double>())) * kCentsPerDollar) - 1;
}

// What the store charges for the product in the currency, in its cents: the catalogue's dollars,
// or its price in another currency of "StorePrices"; 0 when it is not sold in that currency.
// A bundle's card takes a cent off its listed price.
std::int64_t PriceIn(const Services& services, const std::string& product,
                     const std::string& currency, std::int64_t usdCents) {
  if (currency == kDollars) return usdCents;
  const Json& listed = services.database.At(Path("GameData/StorePrices") / product / currency);
  if (!listed.is_number_integer() || listed.get<std::int64_t>() < 1) return 0;
  const bool bundle =
      !FindBy(services.database.At("GameData/BundlePurchases"), "ProductId", product).is_null();
  return listed.get<std::int64_t>() - (bundle ? 1 : 0);
}

Json Answer(Json order, const std::string& id) {
  order.erase("uid");
  order.erase("reply");
  order["transaction_id"] = id;
  return order;
}

// The client names the order before it asks for the charge, and keeps that name on disk, so a
// reply that is lost can be asked for again: a repeat charges nothing and answers as the first.
Json Pay(const Call& call) {
  Player player = call.Caller();
  const std::string id = call.form.Required("transaction_id");
  if (id.size() < kShortestId || id.size() > kLongestId ||
      !std::all_of(id.begin(), id.end(), IsIdLetter)) {
    throw Refusal(kBadRequest, "an order id is 16 to 64 letters, digits or dashes");
  }
  if (const Json earlier = call.services.database.At(StoreOrderNode(id)); !earlier.is_null()) {
    if (Text(earlier, "uid") != player.Uid()) throw Refusal(kConflict, "the order id is taken");
    return Answer(earlier, id);
  }
  const std::string product = call.form.Required("product_id");
  const Json record = Catalogue(call.services).Product(product);
  if (record.is_null()) throw Refusal(kNoSuchProduct, "no such product");
  const std::int64_t usdCents = SellingCents(record);
  if (usdCents < 1) throw Refusal(kNoSuchProduct, "the product has no price");
  const std::string currency = call.form.Required("currency");
  if (currency.size() != 3 || !std::all_of(currency.begin(), currency.end(), IsCapital)) {
    throw Refusal(kBadRequest, "a currency is three capital letters");
  }
  const std::int64_t amount = ToInteger(call.form.Required("amount_cents"), 1, kLargestAmountCents);
  if (amount != PriceIn(call.services, product, currency, usdCents)) {
    throw Refusal(kConflict, "the price is not the catalogue's in this currency");
  }
  if (IsSoldOut(call.services, player.Uid(), product)) {
    throw Refusal(kSoldOut, "what is sold once is bought already, or its order is on its way");
  }
  const bool later = call.form.Get("outcome") == "later";
  if (player.Private(Path(kOpenOrders)).size() >= kMostOpenOrders) {
    throw Refusal(kConflict, "too many orders are unfinished");
  }
  Json order = {{"uid", player.Uid()},
                {"product_id", product},
                {"currency", currency},
                {"amount_cents", amount},
                {"usd_cents", usdCents},
                {"purchase_time", call.services.Now()},
                {"state", later ? kDeferred : kPaid}};
  call.services.database.Set(StoreOrderNode(id), order);
  player.SetPrivate(Path(kOpenOrders) / id, true);
  return Answer(order, id);
}

// What became of one of the caller's orders; somebody else's reads as none.
Json Order(const Call& call) {
  const std::string id = call.form.Required("transaction_id");
  Path::RequireValidKey(id);
  Json order = call.services.database.At(StoreOrderNode(id));
  if (Text(order, "uid") != call.uid) throw Refusal(kNoSuchOrder, "no such order");
  return Answer(order, id);
}

}  // namespace

void AddStoreFunctions(Services& services) {
  services.functions.Add("StorePay", Pay);
  services.functions.Add("StoreOrder", Order);
  services.admin.Add("store-settle TRANSACTION paid|refused", [&services](const auto& arguments) {
    const Path node = StoreOrderNode(arguments[0]);
    if (Text(services.database.At(node), "state") != kDeferred) return std::string("no such order");
    const bool paid = arguments[1] == kPaid;
    services.database.Set(node / "state", paid ? kPaid : kRefused);
    if (!paid) {
      const std::string uid = Text(services.database.At(node), "uid");
      services.database.Set(PrivateNode(uid) / kOpenOrders / arguments[0], nullptr);
    }
    return std::string("ok");
  });
}

}  // namespace server
