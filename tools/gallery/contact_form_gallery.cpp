/*
 * Poses the contact form over a seeded menu as blank, filled, incomplete, sending and answered.
 * Each picture opens it through OpenForm, which types the fields and lets a second pass, then
 * drives the returned form further where its state needs it.
 */
#include "framework/panels/level_parents.h"
#include "framework/text/language.h"
#include "social/contact/contact_us_form.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/sample_menu.h"

namespace {

// The contact form over the menu, in the gallery's language, with `name`, `email` and `message`
// typed in.
ContactUsForm* OpenForm(Pilot& pilot, const QString& name = {}, const QString& email = {},
                        const QString& message = {}) {
  UseSeededMenu(7);
  LoadMenu(pilot);
  // The language is a static of the class, so it is set on each opening and cannot carry over from
  // an earlier one.
  ContactUsForm::language =
      Language::IsArabic() ? ContactUsForm::Language::Arabic : ContactUsForm::Language::English;
  auto* form = LevelThreeParent::Get<ContactUsForm>();
  form->ShowForm();
  form->Name()->set_text(name);
  form->Email()->set_text(email);
  form->Message()->set_text(message);
  pilot.Advance(1);
  return form;
}

// Three copies make 66 characters in English or 63 in Arabic; left(60) cuts either to exactly 60,
// ending inside a word.
QString LongName() {
  return Language::IsArabic() ? QString("عبد الرحمن بن سليمان ").repeated(3).left(60)
                              : QString("Abdulrahman Alexander ").repeated(3).left(60);
}

}  // namespace

GALLERY(ContactForm) { OpenForm(pilot); }

GALLERY(ContactFormFilled) {
  OpenForm(pilot, LongName(), "abdulrahman.alexander@example.com",
           QString("The board froze after my partner left. ").repeated(6));
}

GALLERY(ContactFormNotFilled) {
  OpenForm(pilot, "Sa")->Send();
  pilot.Advance(0.5);
}

GALLERY(ContactFormSending) {
  OpenForm(pilot, "Sami", "sami@example.com", "Hello")->set_sending(true);
  pilot.Advance(0.5);
}

GALLERY(ContactFormSent) {
  ContactUsForm* form = OpenForm(pilot, "Sami", "sami@example.com", "Hello");
  form->Send();
  pilot.Until([form] { return form->PopUp(); }, "the answer");
  pilot.Advance(0.5);
}
