/*
 * Asks the player for a name and an e-mail address on behalf of a sign-in request. The request's
 * event opens the screen and stores the answer callback. Confirming and cancelling both end in
 * Close, which hides the screen, releases the back lock and passes on the user, or nothing.
 */
#include "account/sign_in/provider_dialog.h"

#include "account/sign_in/mail_address.h"
#include "engine/device.h"
#include "engine/main_queue.h"
#include "framework/panels/back_manager.h"
#include "framework/popups/feedback_manager.h"

ProviderDialog::ProviderDialog()
    : Screen(Layer::System, false),
      nameInput_(new InputField(this)),
      emailInput_(new InputField(this)) {}

void ProviderDialog::OnCreate() {
  LocalIdentity::Asked.Subscribe(
      this, [this](const QString& provider, LocalIdentity::Answer done) { Open(provider, done); });
  // A frame later, so that the same press finds the lock still held and closes nothing else.
  Device::BackPressed.Subscribe(this, [this] {
    if (shown()) MainQueue::Post(this, [this] { Cancel(); });
  });
}

void ProviderDialog::Open(const QString& provider, LocalIdentity::Answer done) {
  done_ = std::move(done);
  back_lock_ = BackManager::Lock("ProviderDialog");
  nameInput_->set_text({});
  emailInput_->set_text({});
  set_provider(provider);
  set_shown(true);
}

void ProviderDialog::Confirm() {
  const QString email = emailInput_->text().trimmed();
  // A malformed address keeps the dialog open with its answer still pending.
  if (!IsMailAddress(email)) return FeedbackManager::InputFieldWarning(emailInput_);
  Close(ProviderUser{.name = nameInput_->text().trimmed(), .email = email});
}

void ProviderDialog::Close(const std::optional<ProviderUser>& user) {
  set_shown(false);
  back_lock_.Release();
  // The member is emptied before the call, so a callback that opens the dialog again keeps its new
  // answer.
  std::exchange(done_, {})(user);
}
