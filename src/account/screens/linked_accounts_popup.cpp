/*
 * Shows which providers are linked to the account and links more on request. `Show` takes a
 * snapshot of the account and registers the back step; a link attempt then ends in `OnLinked`,
 * which refreshes the view, or in `OnLinkFailed`. The advert hooks are optional and are tested
 * before each call.
 */
#include "account/screens/linked_accounts_popup.h"

#include "account/player/pelmora_player.h"
#include "account/screens/sign_in_adverts.h"
#include "account/sign_in/authentication.h"
#include "app/online_manager.h"
#include "base/catalogue/catalogue.h"
#include "base/catalogue/game_data.h"
#include "cloud/pelmora_cloud_methods.h"
#include "framework/panels/back_manager.h"
#include "framework/popups/feedback_manager.h"
#include "framework/text/translation.h"
#include "kits/cloud/auth_kit.h"

void LinkedAccountsPopup::Show(VoidCallback backCallback) {
  // A second call while the popup is up would register the back step twice.
  if (IsShowing()) return;
  FillUI();
  // Kept from before any linking, because `OnLinked` must still know that the player came as a
  // guest.
  set_isAnonymous(Authentication::IsAnonymous());
  OnlineManager::LogEvent(ShouldDequeue ? "viewed_connect_popup" : "started_connect_manual");
  // The flag is read and cleared when the popup is left, so one turn in the queue does not carry
  // over to a popup opened by hand.
  BackManager::RegisterBack(Bind([this] {
    Hide(Bind([] {
           if (SignInAdverts::EndInterstitial) SignInAdverts::EndInterstitial();
         }),
         false, std::exchange(ShouldDequeue, false));
  }));
  SetBackButton(Bind([this] { Close(); }));
  LevelThreePanel::Show(backCallback);
}

// Also runs after a successful link, to show the new address. Without a user the map is empty.
void LinkedAccountsPopup::FillUI() {
  QVariantMap addresses;
  if (const auto user = PelmoraPlayer::FirebaseUser()) {
    for (const ProviderEntry& entry : user->providers) addresses[entry.providerId] = entry.email;
  }
  set_linked(addresses);
  set_facebookEnabled(Catalogue::Current && Catalogue::Current->IsFacebookEnabled);
}

void LinkedAccountsPopup::Close() {
  // Asks for the present state, not the snapshot, so a guest who has just linked is not logged as
  // having closed the popup unlinked.
  if (Authentication::IsAnonymous()) OnlineManager::LogEvent("Registry_popup_closed");
  GoBack();
}

void LinkedAccountsPopup::LinkFacebook() {
  Link(AuthProvider::Facebook, PelmoraPlayer::IsFacebookLinked);
}

void LinkedAccountsPopup::LinkGoogle() {
  Link(AuthProvider::GoogleAccount, PelmoraPlayer::IsGoogleLinked);
}

// `linkedFlag` is written when the provider answers, long after this returns. It must therefore
// refer to something that lives on, as the static flags passed here do, and never to a local.
void LinkedAccountsPopup::Link(AuthProvider provider, bool& linkedFlag) {
  OnlineManager::LogEvent("started_connect_account");
  Authentication::LinkProvider(
      provider, Bind([this, &linkedFlag] {
        linkedFlag = true;
        OnLinked();
      }),
      Bind([this](bool alreadyLinked, const QString&) { OnLinkFailed(alreadyLinked); }));
}

void LinkedAccountsPopup::OnLinked() {
  if (isAnonymous()) {
    PelmoraCloudMethods::GuestLinkAccountComplete();
    OnlineManager::LogEvent("Registry_popup_complete");
    if (SignInAdverts::HideBannerIfSpared) SignInAdverts::HideBannerIfSpared();
  }
  OnlineManager::LogEvent("connected_account");
  FillUI();
  FeedbackManager::Instance()->ShowSuccess(Feedback::Profile,
                                           Translation::Get("Account-Link-Success"));
}

void LinkedAccountsPopup::OnLinkFailed(bool alreadyLinked) {
  OnlineManager::LogEvent("connect_account_failed");
  FeedbackManager::Instance()->ShowFaliure(
      Feedback::Profile,
      Translation::Get(alreadyLinked ? "Account-Already-Linked" : "General-Error-Occurred-Title"));
}
