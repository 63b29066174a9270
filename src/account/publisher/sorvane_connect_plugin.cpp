/*
 * Signs the player in at the publisher and makes the later calls that need the token. Connect
 * opens the browser with a hash of a fresh verifier; the returning deep link brings a code, which
 * is exchanged together with the verifier for a token; OnTokenReply stores it, and ConnectPlayer
 * then links the game's player. The remaining requests each turn their reply into an event. All of
 * them pass through Send, which hands its callback the body on success and an absent Reply on
 * failure.
 */
#include "account/publisher/sorvane_connect_plugin.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QUrlQuery>

#include "account/publisher/sorvane_records.h"
#include "backend/firebase_auth_client.h"
#include "engine/files.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "framework/library/vl_debug_logger.h"
#include "kits/cloud/cloud_app.h"
#include "kits/sign_in/protected_storage.h"
#include "kits/sign_in/system_browser.h"

using namespace SorvaneConnect;

namespace {

constexpr auto AUTHORIZE_ENDPOINT = "api/o/authorize/";
constexpr auto POST_GET_TOKEN_ENDPOINT = "api/o/get-token/";
constexpr auto POST_SET_PLAYER_ID_ENDPOINT = "api/player/set-player-id/";
constexpr auto GET_GET_USER_INFO_ENDPOINT = "api/player/";
constexpr auto POST_LOGOUT_ENDPOINT = "api/player/logout/";
constexpr auto GET_INVENTORY_ENDPOINT = "api/player/inventory/";
constexpr auto POST_REDEEM_ALL_ENDPOINT = "api/player/inventory/redeem-all/";

constexpr auto kTokenKey = "SorvaneAccessToken";
constexpr auto kPlayerIdKey = "SorvanePlayerID";
constexpr int kOk = 200;
// The player waits under the veil for the perks' calls, so they give up in the end.
constexpr double kPerksTimeoutSeconds = 60;

QString Address(const SorvaneConnectSettings& settings, const char* endpoint) {
  const QString address = settings.baseURL + endpoint;
  return QUrl(address).isRelative() ? CloudApp::Endpoint(address) : address;
}

QString Base64Url(const QByteArray& bytes) {
  return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// A secret, so it comes from the system and never from the game's seeded generator.
QString NewVerifier() {
  // 12 words of 4 bytes make 48 bytes, which Base64 turns into 64 characters without padding. PKCE
  // accepts verifiers of 43 to 128 characters.
  quint32 words[12];
  QRandomGenerator::system()->fillRange(words);
  return Base64Url({reinterpret_cast<const char*>(words), sizeof words});
}

QUrl GetAuthorizationLink(const SorvaneConnectSettings& settings, const QString& verifier) {
  const auto encoded = [](const QString& value) { return QString(QUrl::toPercentEncoding(value)); };
  // Only this digest goes through the browser, 32 bytes as 43 characters. The service checks it
  // against the verifier that arrives later with the code.
  const QByteArray digest = QCryptographicHash::hash(verifier.toUtf8(), QCryptographicHash::Sha256);
  return Format(
      "{0}?client_id={1}&response_type=code&redirect_uri={2}&code_challenge={3}"
      "&code_challenge_method=S256",
      Address(settings, AUTHORIZE_ENDPOINT), encoded(settings.clientId),
      encoded(settings.redirectUri), Base64Url(digest));
}

HttpHeaders JsonHeaders() { return {{"Content-Type", "application/json"}}; }

// Reads the token at every call, so OnTokenReply must store the new one before it calls
// ConnectPlayer.
HttpHeaders BearerHeaders() {
  const QByteArray token = SorvaneConnectPlugin::AccessToken().toUtf8();
  return HttpHeaders{{"Authorization", "Bearer " + token}} + JsonHeaders();
}

// An absent reply gives an absent record without a log entry, for Send has already logged the
// error. A body that cannot be parsed is logged here.
template <class T>
std::optional<T> Read(const std::optional<QByteArray>& reply) {
  if (!reply) return {};
  QString error;
  auto record = FromJsonText<T>(*reply, &error);
  if (!record) qCWarning(GameLog).noquote() << "EXCEPTION: " + error;
  return record;
}

// A successful HTTP reply is not enough: the status_code inside the body must be 200 as well.
bool SaysOk(const std::optional<QByteArray>& reply) {
  const auto status = Read<StatusResponse>(reply);
  return status && status->status_code == kOk;
}

}  // namespace

const SorvaneConnectSettings* SorvaneConnectSettings::Instance() {
  // Read once and kept for the life of the program, so the pointer stays valid, and a file that
  // failed to load is not tried again.
  static const auto settings = FromJsonText<SorvaneConnectSettings>(
      ReadFile(Content::Path("data/sorvane-connect-settings.json")).value_or(QByteArray()));
  if (!settings) qCWarning(GameLog) << "The publisher's settings are missing.";
  return settings ? &*settings : nullptr;
}

QString SorvaneConnectPlugin::AccessToken() {
  // Older versions kept it among the plain settings.
  if (StoredSettings::HasKey(kTokenKey) &&
      ProtectedStorage::Set(kTokenKey, StoredSettings::GetString(kTokenKey))) {
    // Deleted only after the protected copy is written; if Set fails, the plain one stays for the
    // next call to move.
    StoredSettings::DeleteKey(kTokenKey);
  }
  return ProtectedStorage::Get(kTokenKey);
}

int SorvaneConnectPlugin::PlayerId() { return StoredSettings::GetInt(kPlayerIdKey); }

void SorvaneConnectPlugin::ForgetAccount() {
  ProtectedStorage::Delete(kTokenKey);
  // The plain copy must go too, or the next AccessToken would move it back into protected storage.
  StoredSettings::DeleteKey(kTokenKey);
  StoredSettings::DeleteKey(kPlayerIdKey);
}

void SorvaneConnectPlugin::OnCreate() {
  SystemBrowser::DeepLinkActivated.Subscribe(
      this, [this](const QUrl& link) { OnDeepLinkActivated(link); });
}

void SorvaneConnectPlugin::Connect() {
  const auto* settings = SorvaneConnectSettings::Instance();
  if (!settings) return;
  verifier_ = NewVerifier();
  SystemBrowser::OpenSignInPage(GetAuthorizationLink(*settings, verifier_));
}

void SorvaneConnectPlugin::OnDeepLinkActivated(const QUrl& link) {
  // Without a verifier no sign-in is under way, and the link is ignored. Having one also proves
  // that the settings exist, since Connect checks them before setting it; the dereference below
  // relies on that.
  if (verifier_.isEmpty()) return;
  const SorvaneConnectSettings& settings = *SorvaneConnectSettings::Instance();
  const QString code = QUrlQuery(link).queryItemValue("code", QUrl::FullyDecoded);
  // The service adds the code to the query, so the query is left out of the comparison.
  const bool ours = link.matches(settings.redirectUri, QUrl::RemoveQuery | QUrl::RemoveFragment);
  if (!ours || code.isEmpty()) return;

  // Taking the verifier empties verifier_, so a second delivery of the link stops at the first
  // test. The redirect_uri repeats the one in the authorisation link, as OAuth demands.
  const RootGetTokenRequest request{.code = code,
                                    .code_verifier = std::exchange(verifier_, {}),
                                    .client_id = settings.clientId,
                                    .redirect_uri = settings.redirectUri};
  OnRedirectedToApp.Raise();
  Send("POST", POST_GET_TOKEN_ENDPOINT, JsonHeaders(), ToJsonText(request),
       [this](const Reply& reply) { OnTokenReply(reply); });
}

void SorvaneConnectPlugin::OnTokenReply(const Reply& reply) {
  const auto exchange = Read<RootGetTokenResponse>(reply);
  if (!exchange || !exchange->results || !exchange->results->user) return;
  ProtectedStorage::Set(kTokenKey, exchange->results->access_token);
  StoredSettings::SetInt(kPlayerIdKey, exchange->results->user->id);
  ConnectPlayer();
}

// The service grants the membership's perks to the game's player linked here; before the game's
// sign-in there is none yet, and the publisher's own number stands in.
void SorvaneConnectPlugin::ConnectPlayer() {
  const auto* auth = FirebaseAuthClient::InstanceIfAny();
  const auto user = auth ? auth->CurrentUser : nullptr;
  const QString player = user ? user->uid : QString::number(PlayerId());
  Send("POST", POST_SET_PLAYER_ID_ENDPOINT, BearerHeaders(),
       ToJsonText(RootConnectPlayerRequest{player}),
       [this](const Reply& reply) { OnUserConnected.Raise(SaysOk(reply)); });
}

// Any successful reply counts as connected; its body is not read.
void SorvaneConnectPlugin::GetConnectionStatus() {
  Send("GET", GET_GET_USER_INFO_ENDPOINT, BearerHeaders(), {},
       [this](const Reply& reply) { OnGetConnectionStatus.Raise(reply.has_value()); });
}

void SorvaneConnectPlugin::GetUserInfo() {
  Send("GET", GET_GET_USER_INFO_ENDPOINT, BearerHeaders(), {}, [this](const Reply& reply) {
    const auto info = Read<RootGetUserInfoResponse>(reply);
    const bool given = info && info->status_code == kOk;
    // The flag says that the reply could be read, the pointer that the service gave a user. It
    // points into a local, so a listener must copy what it keeps.
    OnGetUserInfo.Raise(info.has_value(), given ? &info->results : nullptr);
  });
}

void SorvaneConnectPlugin::GetInventory() {
  Send("GET", GET_INVENTORY_ENDPOINT, BearerHeaders(), {}, kPerksTimeoutSeconds,
       [this](const Reply& reply) {
         const auto inventory = Read<RootGetInventoryResponse>(reply);
         const bool given = inventory && inventory->status_code == kOk;
         OnGetInventory.Raise(given, given ? inventory->results : InventoryDTO());
       });
}

void SorvaneConnectPlugin::RedeemAllItems() {
  Send("POST", POST_REDEEM_ALL_ENDPOINT, BearerHeaders(), {}, kPerksTimeoutSeconds,
       [this](const Reply& reply) { OnRedeemAllItems.Raise(SaysOk(reply)); });
}

void SorvaneConnectPlugin::Logout() {
  Send("POST", POST_LOGOUT_ENDPOINT, BearerHeaders(), {}, [this](const Reply& reply) {
    ForgetAccount();
    OnLogout.Raise(SaysOk(reply));
  });
}

void SorvaneConnectPlugin::Send(const char* method, const char* endpoint,
                                const HttpHeaders& headers, const QString& body,
                                std::function<void(const Reply&)> done) {
  Send(method, endpoint, headers, body, /*timeout_seconds=*/0, std::move(done));
}

void SorvaneConnectPlugin::Send(const char* method, const char* endpoint,
                                const HttpHeaders& headers, const QString& body,
                                double timeout_seconds, std::function<void(const Reply&)> done) {
  const auto* settings = SorvaneConnectSettings::Instance();
  if (!settings) return;
  Http::Send({method, Address(*settings, endpoint), headers, body.toUtf8(), timeout_seconds},
             Bind([done](const HttpReply& reply) {
               if (reply.Succeeded()) return done(reply.body);
               qCWarning(GameLog).noquote() << "ERROR: " + reply.error;
               // A failed request still calls done, which is how Logout gets to forget the token
               // even then.
               done({});
             }));
}
