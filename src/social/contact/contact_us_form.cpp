/*
 * Runs a contact form in English or Arabic, from its labels to the popup that tells how sending
 * ended. Send checks the fields, tests the connection and then hands the message to Reporter, and
 * each outcome passes through ShowResult. The sending flag spans both waits and keeps a second
 * Send out.
 */
#include "social/contact/contact_us_form.h"

#include "account/reporter.h"
#include "backend/connectivity_test.h"

namespace {

struct Texts {
  QString title, name, email, message, send, ok;
};

// Both sets are built once and live on, so the reference stays valid. Anything but Arabic reads as
// English.
const Texts& TextsIn(ContactUsForm::Language language) {
  static const Texts english{"Contact Us", "Name..", "Email..", "Message..", "SEND", "OK"};
  static const Texts arabic{"تواصل معنا", "الاسم..", "البريد الالكتروني..",
                            "الرسالة..",  "إرسال",   "موافق"};
  return language == ContactUsForm::Language::Arabic ? arabic : english;
}

}  // namespace

ContactUsForm::ContactUsForm()
    : Name_(new InputField(this)), Email_(new InputField(this)), Message_(new InputField(this)) {
  Name_->set_characterLimit(kLongestName);
  Email_->set_characterLimit(kLongestEmail);
  Message_->set_characterLimit(kLongestMessage);
}

QString ContactUsForm::ResultText(Result result, Language in) {
  const bool arabic = in == Language::Arabic;
  switch (result) {
    case Result::NotFilled:
      return arabic ? "الرجاء تعبئة كافة الحقول" : "Please make sure that all fields are filled.";
    case Result::Sent:
      return arabic ? "تم الارسال بنجاح" : "Message sent successfully.";
    case Result::NotSent:
      return arabic ? "تعذّر إرسال رسالتك، يُرجى المحاولة مرة أخرى."
                    : "Your message could not be sent. Please try again.";
    case Result::Offline:
      return arabic ? "الرجاء التحقق من اتصالك بشبكة الانترنت!"
                    : "Please check your internet connection!";
  }
  // Reached only by a value outside the enum. With no default above, a compiler can warn about a
  // new Result that lacks its text.
  return {};
}

// A popup left from the last showing is closed and the labels are set before the form opens.
// EnableCallback is paired with the DisableCallback run on hiding.
void ContactUsForm::ShowForm() {
  set_PopUp(false);
  ApplyLanguage();
  Open();
  EnableCallback();
}

// However it closes, it keeps nothing of what was typed.
void ContactUsForm::OnCreate() {
  OnHide.Subscribe(this, [this] {
    for (InputField* field : {Name(), Email(), Message()}) field->set_text({});
    DisableCallback();
  });
}

void ContactUsForm::ApplyLanguage() {
  const Texts& texts = TextsIn(language);
  set_arabic(language == Language::Arabic);
  set_FormTitle(texts.title);
  set_NameLabel(texts.name);
  set_EmailLabel(texts.email);
  set_MessageLabel(texts.message);
  set_SendLabel(texts.send);
  set_PopUpButtonLabel(texts.ok);
}

void ContactUsForm::Send() {
  if (sending()) return;
  // Trimmed copies travel with the callbacks, because hiding the form clears the inputs while the
  // connection test may still run.
  const QString name = Name()->text().trimmed();
  const QString email = Email()->text().trimmed();
  const QString message = Message()->text().trimmed();
  // Lengths are taken after trimming, so a message of spaces alone counts as not filled.
  if (name.size() < kShortestName || email.size() < kShortestEmail || message.isEmpty()) {
    return ShowResult(Result::NotFilled);
  }
  // Each ending below must set this back to false, or the check at the top would refuse every
  // later Send.
  set_sending(true);
  ConnectivityTest::CheckInternetConnection(Bind([this, name, email, message](bool online) {
    if (!online) {
      set_sending(false);
      return ShowResult(Result::Offline);
    }
    // The sender is told how it ended, not merely that it was handed over.
    Reporter::SendContactUsMessage("Contact Us", name, email, message, {},
                                   Bind([this](bool delivered) {
                                     set_sending(false);
                                     // Only the message is cleared, and only once delivered, so a
                                     // failed one can be sent again without retyping.
                                     if (delivered) Message()->set_text({});
                                     ShowResult(delivered ? Result::Sent : Result::NotSent);
                                   }));
  }));
}

// The text is set before the popup shows, in the language in force when the result arrives.
void ContactUsForm::ShowResult(Result result) {
  set_PopUpMessage(ResultText(result, language));
  set_PopUp(true);
}

void ContactUsForm::CloseMethod() {
  GoBack();
  CloseCallback();
}
