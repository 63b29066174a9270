/*
 * Loads the remote configuration into the static `RemoteValues` through one table that ties each
 * key to a field, a converter and its defaults. `Initialize` starts a routine that sets the
 * defaults, fetches, activates and fills the fields; after a clean fill, later updates are
 * activated and filled in the same way. If a value can't be converted, the start uses the
 * fallbacks for the whole table and the client stays uninitialized. Destroying the client resets
 * the fields, since they are static and outlive it.
 */
#include "backend/firebase_remote_config_client.h"

#include "engine/json.h"
#include "engine/text.h"
#include "framework/library/vl_debug_logger.h"
#include "kits/cloud/cloud_app.h"
#include "kits/cloud/config_kit.h"

namespace {

using Values = RemoteValues;

constexpr qint64 kFetchTimeoutMs = 30'000;

const VlDebugLogger DebugLogger("[FirebaseRemoteConfigClient]::");

// Binds a key to its field. `read` leaves the field alone and gives false for a wrong form.
struct Field {
  std::function<bool(const QString&)> read;
  std::function<void()> reset;
};

// Both closures keep a reference to the field, so it must outlive the key table. A failed
// conversion leaves the old value in place.
template <class T>
Field Converted(T& field, std::optional<T> (*convert)(const QString&)) {
  const auto read = [&field, convert](const QString& text) {
    const std::optional<T> value = convert(text);
    if (value) field = *value;
    return value.has_value();
  };
  return {read, [&field] { field = T(); }};
}

template <class Record>
Field JsonRecord(std::optional<Record>& field) {
  // Two optionals are nested here: the outer one says whether the text could be parsed, the inner
  // one whether there is a record. An empty text is parsed as `null` instead, since no text at all
  // is not valid JSON.
  return Converted<std::optional<Record>>(field, [](const QString& text) {
    return FromJsonText<std::optional<Record>>(text.isEmpty() ? QString("null") : text);
  });
}

std::optional<bool> OneOf(const QString& text, const QStringList& yes, const QStringList& no) {
  if (yes.contains(text, Qt::CaseInsensitive)) return true;
  if (no.contains(text, Qt::CaseInsensitive)) return false;
  return std::nullopt;
}

Field StrictFlag(bool& field) {
  // " TRUE " is read as true, but "1" and an empty text have the wrong form.
  return Converted<bool>(
      field, [](const QString& text) { return OneOf(text.trimmed(), {"true"}, {"false"}); });
}

Field LenientFlag(bool& field) {
  // Takes more words than `StrictFlag` and reads an empty text as false, but doesn't trim: "yes "
  // with its space has the wrong form.
  return Converted<bool>(field, [](const QString& text) {
    return OneOf(text, {"1", "true", "t", "yes", "y", "on"},
                 {"0", "false", "f", "no", "n", "off", ""});
  });
}

Field Number(double& field) {
  return Converted<double>(field, [](const QString& text) {
    bool readable = false;
    const double number = text.toDouble(&readable);
    return readable && std::isfinite(number) ? std::optional(number) : std::nullopt;
  });
}

struct Key {
  const char* name;
  Field field;
  QString inAppDefault;
  // Used only after a failed start. It copies `inAppDefault`, so it must be declared after it.
  // `EnableOnboardingV2` is the one key where they differ: the kit's default is "true", but a
  // failed start turns it off.
  QString fallback = inAppDefault;
};

IDFAPopUp DefaultTrackingPrompt() {
  return {.Title = {"Please tap \"Allow Tracking\" on the next screen", ""},
          .Message = {"This lets us show you personalized ads, which keeps Pelmora free.", ""},
          .AcceptButton = {"Allow", ""},
          .DenyButton = {"Not now", ""}};
}

const std::vector<Key>& RemoteConfigKeys() {
  static const std::vector<Key> keys = {
      {"Remote_Offers", JsonRecord(Values::RemoteLoadedOffers), ToJsonText(RemoteLoadedOffers())},
      {"BannerAd", JsonRecord(Values::BannerAdConfig), ToJsonText(BannerAdConfig())},
      {"News", JsonRecord(Values::NewsData), ToJsonText(RemoteMessagesData())},
      {"LocalizedCurrency", StrictFlag(Values::LocalizedCurrency), "true"},
      {"IDFAPopUp", JsonRecord(Values::IDFA), ToJsonText(DefaultTrackingPrompt())},
      {"ShowIDFA", StrictFlag(Values::CanShowIDFA), "false"},
      {"InterstitialResetTime", Number(Values::InterstitialResetTime), "15"},
      {"InterstitialRewardedEnabled", StrictFlag(Values::InterstitialRewardedEnabled), "false"},
      {"SplitInventoryFromStore", LenientFlag(Values::SplitInventoryFromStore), "false"},
      {"NewAccountLimitInterstitialsTime", Number(Values::NewAccountLimitInterstitialsTime),
       "172800000"},
      {"ChurnSegment", Number(Values::ChurnSegment), "0"},
      {"TutorialSegment", Number(Values::TutorialSegment), "0"},
      {"EnableOnboardingV2", LenientFlag(Values::EnableOnboarding), "true", "false"},
      {"EnableFriendlyAds", LenientFlag(Values::EnableFriendlyAds), "true"},
      {"NewUserFirstGameSegment", Number(Values::NewUserFirstGameSegment), "0"},
      {"OffersMenuVisitInterval", Number(Values::OffersMenuVisitInterval), "0"},
      {"RateUsSessionInterval", Number(Values::RateUsSessionInterval), "10"},
  };
  return keys;
}

ConfigTable InAppDefaults() {
  ConfigTable table;
  for (const Key& key : RemoteConfigKeys()) table[key.name] = key.inAppDefault;
  return table;
}

ConfigKit& Kit() { return *CloudApp::Instance()->config; }

// Stops at the first value of the wrong form, and says which it is; empty if there is none.
QString Fill() {
  for (const Key& key : RemoteConfigKeys()) {
    // Each field is written as soon as it is read, so the fields before a wrong value already hold
    // their new values and those after it their old ones.
    if (!key.field.read(Kit().Value(key.name))) {
      return Format("The value of {0} has the wrong form.", key.name);
    }
  }
  return {};
}

void FillDefaults() {
  for (const Key& key : RemoteConfigKeys()) key.field.read(key.fallback);
}

void ReportUnhandled(const QString& error) {
  DebugLogger.LogException(std::runtime_error(error.toStdString()));
}

}  // namespace

void FirebaseRemoteConfigClient::Initialize() {
  FirebaseRemoteConfigClient& client = *Instance();
  if (client.initialized_ || client.starting_) return;
  client.starting_ = client.Start(client.FetchAndFill());
}

void FirebaseRemoteConfigClient::OnDestroy() {
  for (const Key& key : RemoteConfigKeys()) key.field.reset();
}

Routine FirebaseRemoteConfigClient::FetchAndFill() {
  Kit().Configure({kFetchTimeoutMs, FETCH_CACHE_DURATION});
  // Set before the fetch, whose failure doesn't end the routine: `Activate` and `Fill` still run
  // on whatever the kit then holds.
  Kit().SetDefaults(InAppDefaults());
  const Pending<> fetch;
  Kit().Fetch(fetch.Receiver());
  const KitResult<> fetched = co_await fetch;
  Kit().Activate();
  if (fetched.Completed()) {
    DebugLogger.Log("FetchAsync : Request succeeded.");
  } else {
    DebugLogger.LogError(
        Format("FetchAsync : Request faulted. Reason = {0}, ThrottledEndTime = {1}.", fetched.error,
               "none"));
  }

  const QString error = Fill();
  initialized_ = error.isEmpty();
  // Updates are followed only after a clean fill; after a failed one the fields keep their
  // fallbacks.
  if (initialized_) co_return FollowUpdates();
  DebugLogger.LogError(Format("Init failed: {0}", error));
  FillDefaults();
  ReportUnhandled("Failed to init FirebaseRemoteConfigClient, " + error);
}

void FirebaseRemoteConfigClient::FollowUpdates() {
  Kit().Updated.Subscribe(this, [](const KitResult<>& update) {
    if (!update.Completed()) {
      return DebugLogger.LogError(Format("Error occurred while listening: {0}", update.error));
    }
    Kit().Activate();
    if (const QString error = Fill(); !error.isEmpty()) ReportUnhandled(error);
  });
}
