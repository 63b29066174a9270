/*
 * Sells bundles for gems and records when each player may buy the same one again. BuyBundle checks
 * the request, the catalogue entry and the availability record before it takes the gems, and then
 * GrantBundleTo books the contents and writes the new record. GrantBundleTo itself checks neither
 * payment nor availability, so its callers must do so first.
 */
#include "server/functions/bundles.h"

#include <chrono>
#include <cmath>

#include "server/base/refusal.h"
#include "server/functions/functions.h"
#include "server/functions/inventory.h"
#include "server/functions/player.h"
#include "server/services.h"

// Bundles: sets of rewards that each player may buy once a day, a week or a month, for gems here
// or with money through the store's orders.
namespace server {
namespace {

constexpr int kNotEnoughGems = 212;
constexpr int kNotAvailable = 215;
constexpr int kNoSuchBundle = 216;
constexpr int kPricedWithMoney = 2;
constexpr size_t kLongestId = 128;
constexpr std::int64_t kRemoveAdsDays = 30;
constexpr const char* kPeriods[] = {"Daily", "Weekly", "Monthly"};

int PeriodOf(const Json& bundle) {
  // Clamped because the result indexes kPeriods: a Duration of 7 counts as monthly, and -1 as
  // daily.
  return static_cast<int>(std::clamp<std::int64_t>(Integer(bundle, "Duration"), 0, 2));
}

// "Resettable/<period>/Bundles/<id>/<uid>": {"value": when the player may buy it again}.
Path AvailabilityNode(const Json& bundle, const std::string& uid) {
  // The period is part of the path, so after a change of a bundle's Duration its earlier purchase
  // records are no longer looked at.
  return Path("Resettable") / kPeriods[PeriodOf(bundle)] / "Bundles" / Text(bundle, "BundleId") /
         uid;
}

// The next midnight, Monday or first of the month, in UTC.
std::int64_t NextReset(const Json& bundle, std::int64_t now) {
  using namespace std::chrono;
  const sys_days today = floor<days>(sys_time<milliseconds>(milliseconds(now)));
  sys_days reset = today + days(1);
  if (PeriodOf(bundle) == 1) {
    // Weekday differences wrap to 0 to 6 days: from a Wednesday it is 5 days to Monday. On a
    // Monday it is 0, and the next line moves the reset a full week on.
    reset = today + (Monday - weekday(today));
    if (reset <= today) reset += weeks(1);
  } else if (PeriodOf(bundle) == 2) {
    const year_month_day date(today);
    // The month is added to the first, since 31 January plus a month would not be a valid date.
    // December rolls over into January of the next year.
    reset = sys_days(year_month_day(date.year() / date.month() / 1) + months(1));
  }
  return duration_cast<milliseconds>(reset.time_since_epoch()).count();
}

void EndAds(const Services& services, Player& player, std::int64_t days) {
  // Time still left is kept: with 10 days to go, 30 more make 40. Once the old end has passed, the
  // days count from now.
  const std::int64_t from =
      std::max(services.Now(), Date(player.Stats(), "ActiveNoAdsPurchaseTime"));
  player.SetStat("ActiveNoAdsPurchaseTime", MakeDate(from + days * kDayMs));
}

Json BuyBundle(const Call& call) {
  Player player = call.Caller();
  const std::string id = call.form.Required("bundleId");
  if (id.size() > kLongestId) throw Refusal(kBadRequest, "the bundle id is too long");
  if (!call.form.Get("purchaseInfo").empty()) {
    throw Refusal(kBadRequest, "bundles sold with money are bought through the store");
  }
  const Json bundle = FindBundle(call.services, id);
  if (bundle.is_null() || !Flag(bundle, "IsActive") ||
      Integer(bundle, "CurrencyType") == kPricedWithMoney) {
    throw Refusal(kNoSuchBundle, "no such bundle is sold for gems");
  }
  // Checked before Spend, so that no gems are taken for a bundle that is still closed.
  if (!IsBundleAvailable(call.services, bundle, player.Uid())) {
    throw Refusal(kNotAvailable, "the bundle was bought already in this period");
  }
  // The client compares the price as a float with the balance; a fraction is never undercharged.
  const auto price =
      static_cast<std::int64_t>(std::ceil(static_cast<float>(Number(bundle, "Price"))));
  // A price of 4.2 has become 5 here. A negative price is stopped before it reaches Spend, under
  // the same refusal as a short balance.
  if (price < 0 || !player.Spend(kGems, price, "bundle_" + id)) {
    throw Refusal(kNotEnoughGems, "not enough gems");
  }
  GrantBundleTo(call.services, player, bundle);
  // Both parts are read after the grant, so the reply includes what was just bought.
  return {{"NewPlayerStats", player.Stats()},
          {"NewUserInventory", Inventory(call.services, player).All()}};
}

}  // namespace

Json FindBundle(const Services& services, const std::string& bundleId) {
  if (bundleId.empty()) return nullptr;
  return FindBy(services.database.At("GameData/Bundles"), "BundleId", bundleId);
}

bool IsBundleAvailable(const Services& services, const Json& bundle, const std::string& uid) {
  const Json bought = services.database.At(AvailabilityNode(bundle, uid));
  // The stored moment itself already counts as open.
  return services.Now() >= Integer(bought, "value");
}

void GrantBundleTo(Services& services, Player& player, const Json& bundle) {
  const std::string reason = "bundle_" + Text(bundle, "BundleId");
  std::vector<RewardItem> contents;
  for (const Json& line : Child(bundle, "BundleContents")) {
    const std::string id = Text(line, "Id");
    // Freedom from ads is a date in the stats rather than an item, so it bypasses Grant. The
    // line's Amount is not read: it gives kRemoveAdsDays each time.
    if (id == "RemoveAds") {
      EndAds(services, player, kRemoveAdsDays);
    } else if (!id.empty()) {
      contents.push_back({id, Integer(line, "Amount")});
    }
  }
  player.Grant(contents, reason);
  services.database.Set(AvailabilityNode(bundle, player.Uid()),
                        {{"value", NextReset(bundle, services.Now())}});
}

void AddBundleFunctions(Services& services) { services.functions.Add("BuyBundle", BuyBundle); }

}  // namespace server
