// The contact form against the local server: the checks of its fields, and the real outcome.
#include "framework/panels/level_parents.h"
#include "social/contact/contact_us_form.h"
#include "tests/cloud/cloud_fixture.h"

namespace {

class FriendsTabContactForm : public CloudTest {
 protected:
  ContactUsForm& Form() {
    if (!form_) form_ = scene().Add<ContactUsForm>();
    return *form_;
  }
  QString Sent(const QString& name, const QString& email, const QString& message) {
    Form().Name()->set_text(name);
    Form().Email()->set_text(email);
    Form().Message()->set_text(message);
    Form().HidePopUp();
    Form().Send();
    EXPECT_TRUE(RunUntil([&] { return Form().PopUp(); }, 15));
    return Form().PopUpMessage();
  }
  ContactUsForm* form_ = nullptr;
};

TEST_F(FriendsTabContactForm, SaysHowTheSendingEnded) {
  ContactUsForm::language = ContactUsForm::Language::English;
  const QString notFilled = "Please make sure that all fields are filled.";
  EXPECT_EQ(Sent("Sa", "s@e.c", "Hi"), notFilled);
  EXPECT_EQ(Sent("Sami", "s@e", "Hi"), notFilled);
  EXPECT_EQ(Sent("Sami", "s@e.c", "   "), notFilled);
  EXPECT_EQ(Sent("Sam", "s@ec", "H"), "Message sent successfully.");
  EXPECT_TRUE(Form().Message()->text().isEmpty());

  ContactUsForm::language = ContactUsForm::Language::Arabic;
  EXPECT_EQ(Sent("Sa", "s@e.c", "Hi"), "الرجاء تعبئة كافة الحقول");
  // Past what one address may send, the server refuses: the sender is told, and keeps the text.
  ContactUsForm::language = ContactUsForm::Language::English;
  QString outcome;
  for (int sent = 0; sent < 12 && outcome != "Your message could not be sent. Please try again.";
       ++sent) {
    outcome = Sent("Sami", "s@e.c", "Hello");
  }
  EXPECT_EQ(outcome, "Your message could not be sent. Please try again.");
  EXPECT_EQ(Form().Message()->text(), "Hello");
}

}  // namespace
