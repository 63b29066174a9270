/*
 * Keeps the progress behind the install's conversion value in static members, which one live
 * component loads from stored settings and saves when the app pauses or quits. Player events are
 * mapped to numbers and handed to TryUpdateConversionValue, which passes on only a number above
 * the current one. Money is first turned into dollars with a downloaded rate table, so purchases
 * and adverts count for nothing while that table is empty. Events belong after OnCreate, because
 * LoadState overwrites what the members hold.
 */
#include "kits/attribution/skan_event_tracker.h"

#include <QDebug>

#include "engine/device.h"
#include "engine/http.h"
#include "engine/json.h"
#include "engine/stored_settings.h"
#include "kits/attribution/tenjin_manager.h"

namespace {

QString Dollars(double amount) { return QString::number(amount, 'f', 2); }

bool Flag(const char* key) { return StoredSettings::GetInt(key) == 1; }

// A document without a `usd` map is no table; rates that are not numbers are left out.
std::optional<ExchangeRate> ParseRates(const QByteArray& body) {
  const std::optional<Json> json = ParseJson(body);
  if (!json || !json->is_object()) return std::nullopt;
  const auto usd = json->find("usd");
  if (usd == json->end() || !usd->is_object()) return std::nullopt;
  ExchangeRate table;
  const auto date = json->find("date");
  if (date != json->end() && date->is_string()) {
    table.date = QString::fromStdString(date->get<std::string>());
  }
  for (const auto& [code, rate] : usd->items()) {
    if (rate.is_number()) table.usd[QString::fromStdString(code)] = rate.get<double>();
  }
  return table;
}

}  // namespace

bool ExchangeRate::TryConvert(double value, const QString& targetCurrency, double& result) const {
  result = 0;
  // Only the requested code is lowered, so the table's own keys must already be lower case. An
  // unknown currency yields 0 and is refused.
  const double rate = usd.value(targetCurrency.toLower(), 0);
  if (rate == 0) return false;
  // Rates are units per dollar, hence the division: 9.20 at a rate of 0.92 is 10 dollars.
  result = value / rate;
  return result > 0;
}

void SKANEventTracker::OnCreate() {
  // Only the first component loads and subscribes. Loading again from a second would roll the
  // shared counters back to the last save.
  if (!instance) {
    instance = this;
    LoadState();
    Device::Paused.Subscribe(this, [](bool paused) {
      if (paused) SaveState();
    });
    Device::Quitting.Subscribe(this, [] { SaveState(); });
  }
  GetExchangeRate();
  if (instance != this) Destroy();
}

void SKANEventTracker::OnDestroy() {
  // A surplus component being destroyed must not clear the pointer to the live one.
  if (instance == this) instance = nullptr;
}

void SKANEventTracker::GetExchangeRate() {
  if (rateAddress.isEmpty()) return;
  Http::Send({.url = QUrl(rateAddress)}, {this, [](const HttpReply& reply) {
                                            // A failed download or an unusable body leaves the
                                            // previous table in place.
                                            if (!reply.Succeeded()) return;
                                            if (auto table = ParseRates(reply.body))
                                              exchangeRate = *table;
                                          }});
}

void SKANEventTracker::OnSignup() {
  if (hasSignedUp) return;
  hasSignedUp = true;
  TryUpdateConversionValue(2, "signup");
}

void SKANEventTracker::OnPlayedGame() {
  // The flags make each step go out once, and they are stored with the count, so this holds across
  // runs. The third game sends 4: step one is already flagged and five is not reached.
  ++gamesPlayedCount;
  if (gamesPlayedCount >= 1 && !reported1Game) {
    reported1Game = true;
    TryUpdateConversionValue(3, "played_game_1");
  }
  if (gamesPlayedCount >= 3 && !reported3Games) {
    reported3Games = true;
    TryUpdateConversionValue(4, "played_game_3");
  }
  if (gamesPlayedCount >= 5 && !reported5Games) {
    reported5Games = true;
    TryUpdateConversionValue(5, "played_game_5");
  }
}

void SKANEventTracker::OnSentGift() {
  if (hasSentGift) return;
  hasSentGift = true;
  TryUpdateConversionValue(6, "sent_gift");
}

void SKANEventTracker::OnAdMediation(double revenue, const QString& currencyCode) {
  double dollars = 0;
  if (!exchangeRate.TryConvert(revenue, currencyCode, dollars)) return;
  // Narrowed to float after each addition, matching the precision SaveState stores, so a reload
  // continues from the same total.
  cumulativeAdRevenue = float(cumulativeAdRevenue + dollars);
  const int cv = GetCVForAdRevenue(cumulativeAdRevenue);
  if (cv == 0) return;
  // Once the total reaches 0.10 every further advert gets here, and TryUpdateConversionValue drops
  // the repeats.
  TryUpdateConversionValue(cv, "ad_mediation (cumulative: $" + Dollars(cumulativeAdRevenue) + ")");
}

void SKANEventTracker::OnPurchase(double purchaseAmount, const QString& currencyCode) {
  double dollars = 0;
  if (!exchangeRate.TryConvert(float(purchaseAmount), currencyCode, dollars)) return;
  // Each purchase is judged alone, unlike advert revenue: two of 0.60 dollars give 11 twice, never
  // 13.
  const int cv = GetCVForPurchase(dollars);
  if (cv == 0) return;
  TryUpdateConversionValue(cv, "purchase ($" + Dollars(dollars) + ")");
}

int SKANEventTracker::GetCVForAdRevenue(double revenue) {
  const float total = float(revenue);
  // Tested from the highest step down, so the first match wins. The numbers interleave with those
  // for purchases: 5.00 from adverts (12) outranks a 0.49 purchase (11), but not one of 0.99 (13).
  if (total >= 5.00f) return 12;
  if (total >= 2.00f) return 10;
  if (total >= 1.00f) return 9;
  if (total >= 0.50f) return 8;
  if (total >= 0.10f) return 7;
  return 0;
}

int SKANEventTracker::GetCVForPurchase(double amount) {
  // The limits are floats, and 0.99f is slightly more than the double 0.99, so without narrowing a
  // purchase of exactly 0.99 would miss its step.
  const float dollars = float(amount);
  if (dollars >= 9.99f) return 15;
  if (dollars >= 4.99f) return 14;
  if (dollars >= 0.99f) return 13;
  if (dollars >= 0.49f) return 11;
  return 0;
}

QString SKANEventTracker::GetCoarseValueForCV(int cv) {
  // The third game (4) is the first to reach "medium", and 2.00 dollars of advert revenue (10) the
  // first to reach "high".
  if (cv < 4) return "low";
  if (cv < 10) return "medium";
  return "high";
}

void SKANEventTracker::TryUpdateConversionValue(int newCV, const QString& eventName) {
  // Equal values are skipped as well as lower ones. After a 4.99 purchase sets 14, a first gift
  // (6) changes nothing, though its own flag is still spent.
  if (newCV > currentConversionValue) {
    currentConversionValue = newCV;
    const QString coarse = GetCoarseValueForCV(newCV);
    TenjinManager::UpdateConversionValue(newCV, coarse, false);
    qInfo().noquote() << QString("[SKAN] Updated CV to %1 (coarse: %2) - Event: %3")
                             .arg(newCV)
                             .arg(coarse, eventName);
    return;
  }
  qInfo().noquote() << QString("[SKAN] Skipped CV %1 for '%2' - Current CV is %3")
                           .arg(newCV)
                           .arg(eventName)
                           .arg(currentConversionValue);
}

void SKANEventTracker::LoadState() {
  // These keys must match those in SaveState. Losing the current value would let lower steps be
  // sent again.
  currentConversionValue = StoredSettings::GetInt("SKAN_CurrentCV");
  cumulativeAdRevenue = StoredSettings::GetFloat("SKAN_CumulativeAdRevenue");
  gamesPlayedCount = StoredSettings::GetInt("SKAN_GamesPlayed");
  hasSignedUp = Flag("SKAN_HasSignedUp");
  hasSentGift = Flag("SKAN_HasSentGift");
  reported1Game = Flag("SKAN_Reported1Game");
  reported3Games = Flag("SKAN_Reported3Games");
  reported5Games = Flag("SKAN_Reported5Games");
}

void SKANEventTracker::SaveState() {
  StoredSettings::SetInt("SKAN_CurrentCV", currentConversionValue);
  StoredSettings::SetFloat("SKAN_CumulativeAdRevenue", cumulativeAdRevenue);
  StoredSettings::SetInt("SKAN_GamesPlayed", gamesPlayedCount);
  StoredSettings::SetInt("SKAN_HasSignedUp", hasSignedUp ? 1 : 0);
  StoredSettings::SetInt("SKAN_HasSentGift", hasSentGift ? 1 : 0);
  StoredSettings::SetInt("SKAN_Reported1Game", reported1Game ? 1 : 0);
  StoredSettings::SetInt("SKAN_Reported3Games", reported3Games ? 1 : 0);
  StoredSettings::SetInt("SKAN_Reported5Games", reported5Games ? 1 : 0);
  StoredSettings::Save();
}
