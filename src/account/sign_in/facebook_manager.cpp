/*
 * Drives the Facebook kit: starts it, reports app events, and turns a login into the player's id,
 * name and e-mail address. A login passes from the kit's result through a check of the granted
 * permissions to a profile request, whose answer goes to the waiting callback. A session found at
 * start-up has its token refreshed and joins the same path at the profile request. There is one
 * slot for the waiting callback, and it is emptied as it is answered.
 */
#include "account/sign_in/facebook_manager.h"

#include "engine/device.h"
#include "engine/text.h"
#include "framework/library/vl_debug_logger.h"

namespace {

const VlDebugLogger DebugLogger("[FacebookManager]:");

constexpr auto kProfilePermission = "public_profile";
constexpr auto kEmailPermission = "email";
constexpr int kRepeatedRefreshes = 3;

using Result = std::optional<SocialLoginKit::Result>;

// Cancelling counts as a failure, though it carries no error text.
bool Failed(const Result& result) { return !result || result->error || result->cancelled; }

QString Reason(const Result& result) {
  if (!result) return "Null Response";
  if (result->error) return *result->error;
  // A cancelled login gives its raw text even if that is empty. "Empty Response" is left for an
  // answer that reports no error and still lacks the data needed.
  return result->raw.isEmpty() && !result->cancelled ? "Empty Response" : result->raw;
}

QString HandleError(const Result& result) {
  const QString text = "HandleError: " + Reason(result);
  DebugLogger.Log(text);
  return text;
}

QString TextOf(const QVariant& value) {
  return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

// The kit's versions differ in the key, and in the form of the list.
QStringList GrantedPermissions(const QVariantMap& dictionary) {
  // The first key present decides, even if its list turns out empty. A text such as
  // "public_profile,email" is split into two entries.
  for (const QString key : {"granted_permissions", "permissions", "grantedScopes"}) {
    if (!dictionary.contains(key)) continue;
    const QVariant value = dictionary[key];
    if (value.typeId() == QMetaType::QString) return value.toString().split(',');
    if (!value.canConvert<QVariantList>()) {
      DebugLogger.Log(Format("HandleLoginResult: Failed to cast {0}!", key));
      DebugLogger.Log("HandleLoginResult: " + value.toString());
    }
    // A value that is no list converts to an empty one, so the login is then refused for lack of
    // permissions.
    QStringList granted;
    for (const QVariant& element : value.toList()) {
      if (element.typeId() == QMetaType::QString) granted << element.toString();
    }
    return granted;
  }
  DebugLogger.Log("HandleLoginResult: Could not find any of the permissions");
  return {};
}

}  // namespace

void FacebookManager::OnCreate() {
  Device::Paused.Subscribe(this, [this](bool paused) {
    // Coming back to the game reports an activation, or starts the kit again if it is not
    // initialised by then.
    if (!paused) kit_->IsInitialized() ? kit_->ActivateApp() : InitKit();
  });
  kit_->IsInitialized() ? OnKitReady() : InitKit();
}

void FacebookManager::InitKit() {
  kit_->Init(Bind([this] { OnKitReady(); }), Bind([](bool gameShown) {
               DebugLogger.Log(gameShown ? "The game is shown" : "The game is hidden");
             }));
}

void FacebookManager::OnKitReady() {
  kit_->ActivateApp();
  kit_->FetchDeferredAppLink(
      Bind([](const QString& link) { qCInfo(GameLog).noquote() << "Deferred App Link: " + link; }));
  kit_->SetAutoLogAppEvents(true);
  if (!kit_->IsLoggedIn()) return;
  numberOfTimesRefreshed = 0;
  RefreshAccessToken();
}

void FacebookManager::SetTracking(int status) {
  // The static calls do nothing while there is no instance, so callers need not check. A status of
  // zero or below turns tracking off.
  if (Instance()) Instance()->kit_->SetAdvertiserTracking(status > 0);
}

void FacebookManager::LogAppEvent(const QString& name, double value) {
  if (Instance()) Instance()->kit_->LogAppEvent(name, value);
}

void FacebookManager::LogPurchase(double amount, const QString& currency,
                                  const QString& productId) {
  if (Instance()) Instance()->kit_->LogPurchase(amount, currency, productId);
}

void FacebookManager::RefreshAccessToken() {
  kit_->RefreshAccessToken(Bind([this](const Result& got) { HandleRefreshAccessToken(got); }));
}

// An error is logged and ends the refresh. A token from the answer or from the kit is enough to go
// on. With neither, counts 0, 1 and 2 each ask again, so the fourth empty answer logs the player
// out.
void FacebookManager::HandleRefreshAccessToken(const Result& result) {
  if (Failed(result)) {
    DebugLogger.Log("HandleRefreshAccessToken: Facebook Login Error");
    HandleError(result);
  } else if (!result->accessToken.isEmpty() || !GetAccessToken().isEmpty()) {
    FetchInfo();
  } else if (numberOfTimesRefreshed++ < kRepeatedRefreshes) {
    RefreshAccessToken();
  } else {
    Logout();
  }
}

void FacebookManager::Login(LoginCallbackDelegate callback) {
  loginCallback = std::move(callback);
  DebugLogger.Log("Login: Trying to login");
  kit_->LogIn({kProfilePermission, kEmailPermission},
              Bind([this](const Result& result) { HandleLoginResult(result); }));
}

void FacebookManager::HandleLoginResult(const Result& result) {
  DebugLogger.Log("HandleLoginResult: A result arrived");
  if (Failed(result)) {
    DebugLogger.Log("HandleLoginResult: Facebook Login Error");
    return Fail(HandleError(result));
  }
  // A result without a dictionary becomes an empty map, which gives -1 for both permissions and is
  // refused below. With "email" alone granted, the reason reads "indexOfEmail = 0,
  // indexOfPublicProfile = -1".
  const QStringList granted = GrantedPermissions(result->dictionary.value_or(QVariantMap()));
  const auto email = granted.indexOf(kEmailPermission);
  const auto profile = granted.indexOf(kProfilePermission);
  if (email >= 0 && profile >= 0) return FetchInfo();
  // So that the next login asks for the permissions again.
  Logout();
  Fail(Format("indexOfEmail = {0}, indexOfPublicProfile = {1}", email, profile));
}

void FacebookManager::FetchInfo() {
  kit_->GraphGet("me/", {{"fields", "picture.width(1728).height(1728),name,id,email"}},
                 Bind([this](const Result& result) { HandleFetchInfo(result); }));
}

void FacebookManager::HandleFetchInfo(const Result& result) {
  DebugLogger.Log("HandleFetchInfo: Fetched Info");
  if (Failed(result) || !result->dictionary) return Fail(HandleError(result));
  const QVariantMap& profile = *result->dictionary;
  // A field that is absent or not text becomes an empty string, so a profile without an e-mail
  // address still counts as a success.
  const ProviderUser user{TextOf(profile["id"]), TextOf(profile["name"]), TextOf(profile["email"])};
  qCInfo(GameLog).noquote() << "FacebookId = " + user.id;
  // The slot is emptied before the call, so a callback that starts another login from inside does
  // not have its new callback wiped afterwards.
  std::exchange(loginCallback, {})({user});
}

// Ends a login that failed at either stage, the kit's result or the profile request, and empties
// the slot in the same way.
void FacebookManager::Fail(const QString& error) {
  std::exchange(loginCallback, {})(KitResult<ProviderUser>::Fault(error));
}
