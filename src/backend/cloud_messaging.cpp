/*
 * Registers the device's push token under the signed-in player's database node, passes incoming
 * pushes to listeners and schedules local notifications. A token arrives by the kit's event or by
 * the fetch that Initialize delays for three seconds; both paths update the token and its error,
 * then call LinkToAccount. Linking does nothing without a token and a signed-in player, so a token
 * that came before sign-in needs another call afterwards.
 */
#include "backend/cloud_messaging.h"

#include "backend/firebase_database_client.h"
#include "backend/firebase_manager.h"
#include "framework/library/vl_debug_logger.h"
#include "kits/cloud/auth_kit.h"
#include "kits/cloud/cloud_app.h"
#include "kits/cloud/messaging_kit.h"
#include "kits/local_notifications.h"

namespace {

constexpr double kTokenFetchDelay = 3;

const VlDebugLogger DebugLogger("[CloudMessaging]::");

// CloudApp and its messaging kit must exist before Initialize is called.
MessagingKit& Kit() { return *CloudApp::Instance()->messaging; }

}  // namespace

void CloudMessaging::Initialize() {
  DebugLogger.Log("Initialize().");
  InitMobileNotifications();
  CloudMessaging* self = Instance();
  self->ListenToKit();
  self->After(kTokenFetchDelay, [self] { self->FetchToken(); });
  self->Start(PromptForPush({}));
}

void CloudMessaging::ListenToKit() {
  Kit().TokenReceived.Subscribe(this, [this](const QString& token) {
    DebugLogger.Log("Token fetched.");
    token_ = token;
    // Clears the error of an earlier failed fetch, which LinkToAccount would otherwise write in
    // place of true.
    tokenErr_.clear();
    OnTokenRecieved.Raise(token);
    LinkToAccount();
  });
  Kit().MessageReceived.Subscribe(this, [](const PushMessage& message) {
    DebugLogger.Log("Message received.");
    // A push that carries data but no notification raises no event.
    if (!message.notification) return;
    OnMessageRecieved.Raise(message.notification->title, message.notification->body, message.data);
  });
  // Registering comes after both subscriptions, so that whatever it brings finds its listener in
  // place.
  Kit().Register();
}

void CloudMessaging::FetchToken() {
  Kit().FetchToken(Bind([this](const KitResult<QString>& fetched) {
    // A failure is registered too, so that support can see why a player gets no pushes.
    token_ = fetched.Completed() ? fetched.value : "not-fetched";
    tokenErr_ = fetched.error;
    fetched.Completed() ? DebugLogger.Log("Fetched token")
                        : DebugLogger.LogError("Failed to fetch token " + fetched.error);
    LinkToAccount();
  }));
}

// Writes true under the token, or the error's text after a failed fetch, which then stands under
// "not-fetched".
void CloudMessaging::LinkToAccount() {
  DebugLogger.Log("LinkToAccount.");
  const QString location = Instance()->TokenLocation();
  if (location.isEmpty()) return;
  const QString& error = Instance()->tokenErr_;
  FirebaseDatabaseClient::SetValue(location, error.isEmpty() ? DatabaseValue(true) : error, {}, {});
}

// The location is built from the current user's id, so this must run before the player signs out;
// afterwards it does nothing.
void CloudMessaging::UnlinkTokenFromAccount() {
  const QString location = Instance()->TokenLocation();
  // Writing null to the Firebase database removes the node.
  if (!location.isEmpty()) FirebaseDatabaseClient::SetValue(location, nullptr, {}, {});
}

QString CloudMessaging::TokenLocation() const {
  // An empty location tells both callers that there is nothing to write yet.
  if (token_.isEmpty() || !FirebaseManager::IsAuthenticated()) return {};
  return "Users-V2/" + FirebaseManager::CurrentUser()->uid + "/PlayerInfo/FCM/" + token_;
}

Routine CloudMessaging::PromptForPush(VoidCallback onComplete) {
  using Permission = LocalNotifications::Permission;
  LocalNotifications* centre = LocalNotifications::Instance();
  if (centre->permission == Permission::Denied) centre->OpenSettings();
  // Only a pending answer holds the routine up; onComplete runs after a refusal as well as after a
  // grant.
  co_await While([centre] { return centre->permission == Permission::Pending; });
  onComplete();
}

void CloudMessaging::InitMobileNotifications() {
  LocalNotifications* centre = LocalNotifications::Instance();
  centre->Initialize({"default", "Notifications", "Main notifications"});
  // Anything to be scheduled has to come after this call, or it is cancelled here.
  centre->CancelAll();
}

void CloudMessaging::ScheduleNotification(const QString& title, const QString& text,
                                          const QDateTime& when) {
  // The group must be the id given to Initialize above. The due time is an absolute instant, so a
  // local and a UTC QDateTime for the same moment give the same number.
  LocalNotifications::Instance()->Schedule({.title = title,
                                            .text = text,
                                            .group = "default",
                                            .badge = 1,
                                            .due_unix_ms = when.toMSecsSinceEpoch()});
}

void CloudMessaging::OneSignalSetTag(const Data&) { DebugLogger.Log("OneSignalSetTag."); }
