/*
 * Shows the package version and translated placeholders, hands a chosen page's address to the
 * device, and sends the contact form. A submission runs from Send through Reporter to OnSent. The
 * sending flag spans that whole trip, so OnSent has to clear it on success and failure alike.
 */
#include "menu/about/vostrelund_panel.h"

#include "account/player/pelmora_player.h"
#include "account/reporter.h"
#include "app/links.h"
#include "engine/device.h"
#include "framework/library/game_version.h"
#include "framework/popups/feedback_manager.h"
#include "framework/text/language.h"
#include "framework/text/translation.h"

VostrelundPanel::VostrelundPanel()
    : name_(new InputField(this)), email_(new InputField(this)), message_(new InputField(this)) {}

void VostrelundPanel::OnStart() {
  set_textVersions(VL_GameVersion::Version().GetFormattedPackageVersion());
  UpdatePlaceholders();
  // Placeholders are stored as finished strings, so a language change has to fetch them again.
  Language::updateLanguage.Subscribe(this, [this] { UpdatePlaceholders(); });
}

void VostrelundPanel::UpdatePlaceholders() {
  name()->set_placeholder(Translation::Get("About-Name"));
  email()->set_placeholder(Translation::Get("About-Email"));
  message()->set_placeholder(Translation::Get("About-Message"));
}

void VostrelundPanel::OpenLink(const QString& site) const {
  const Links& links = Links::Get();
  const QHash<QString, QString> pages = {
      {"Facebook", links.FacebookPage}, {"Instagram", links.InstagramPage},
      {"Twitter", links.TwitterPage},   {"Youtube", links.YouTubePage},
      {"Tessik", links.TessikPage},     {"Vrenk", links.VrenkPage},
      {"Lumbrix", links.LumbrixPage}};
  Device::Get().OpenUrl(pages.value(site));
}

void VostrelundPanel::Send() {
  bool complete = true;
  // The loop runs on after the first empty field, so one tap marks all the empty ones.
  for (InputField* field : {name(), email(), message()}) {
    if (!field->text().isEmpty()) continue;
    FeedbackManager::InputFieldWarning(field);
    complete = false;
  }
  // A second tap while a message is under way ends here.
  if (!complete || sending()) return;
  set_sending(true);
  Reporter::SendContactUsMessage("Contact Us", name()->text(), email()->text(), message()->text(),
                                 PelmoraPlayer::GetUserId(),
                                 Bind([this](bool delivered) { OnSent(delivered); }));
}

void VostrelundPanel::OnSent(bool delivered) {
  set_sending(false);
  FeedbackManager* feedback = FeedbackManager::Instance();
  if (!delivered) {
    return feedback->ShowFaliure(Feedback::Fail, Translation::Get("General-Error-Occurred-Title"));
  }
  feedback->ShowSuccess(Feedback::Success, Translation::Get("Message-Sent"));
  // Name and email stay for a further message; a failed send returns earlier and keeps the text
  // for another try.
  message()->set_text({});
}
