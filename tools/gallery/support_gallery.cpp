/*
 * Registers pictures of the help centre and the support conversation. Helpers sign a guest in and
 * walk from the menu to the help centre and on to the conversation, and return the panel reached
 * so that a scene can force a state on it. Content and failures come from admin commands to the
 * local server, and their place in the sequence matters: articles go in before the launch, while
 * answers need the user id that exists only after signing in.
 */
#include "account/player/pelmora_player.h"
#include "framework/panels/level_parents.h"
#include "server/server.h"
#include "social/support/help_centre_panel.h"
#include "social/support/helpshift_manager.h"
#include "social/support/support_conversation_panel.h"
#include "tools/gallery/gallery.h"
#include "tools/pilot/signed_in.h"

namespace {

const char* kLongEnglish = "How do I get back the coins of a match that ended too soon?";
const char* kLongArabic = "كيف أستعيد عملات مباراة انتهت قبل أوانها بسبب انقطاع الاتصال؟";

// Requires an app that runs with a local server, as the pointer is followed without a check.
server::Server& Local(Pilot& pilot) { return *pilot.app().local_server(); }

void SignIn(Pilot& pilot) {
  Local(pilot).Admin({"config", "EnableOnboardingV2", "false"});
  pilot.app().Launch();
  SignInAsGuest(pilot, "Sami");
}

HelpCentrePanel* OpenHelp(Pilot& pilot) {
  SignIn(pilot);
  pilot.WaitAndTap("MenuButton");
  pilot.WaitAndTap("ContactUsButton");
  // A seeded article in view shows that the list has arrived, so a state that a scene sets
  // afterwards is set on a filled panel.
  pilot.Wait("Article_1-playing");
  return LevelThreeParent::Get<HelpCentrePanel>();
}

SupportConversationPanel* OpenConversation(Pilot& pilot) {
  OpenHelp(pilot);
  pilot.WaitAndTap("contactUs");
  pilot.Advance(0.5);
  return LevelThreeParent::Get<SupportConversationPanel>();
}

}  // namespace

GALLERY(SupportHelpCentre) {
  // A sixty-letter title in each script beside the seeded articles.
  Local(pilot).Admin({"set", "HelpArticles/0-long",
                      Json{{"Title", {{"en", kLongEnglish}, {"ar", kLongArabic}}},
                           {"Body", {{"en", "A long answer."}, {"ar", "جواب طويل."}}}}
                          .dump()});
  // The long article is stored by now, so the first load of the list already brings it.
  OpenHelp(pilot);
  pilot.Advance(0.3);
}

GALLERY(SupportHelpArticle) {
  OpenHelp(pilot);
  pilot.WaitAndTap("Article_2-coins");
  pilot.Wait("articleBody");
  pilot.Advance(0.3);
}

GALLERY(SupportHelpEmpty) {
  // The text is parsed in place of a server's reply: a JSON null, which stands for no articles at
  // all.
  OpenHelp(pilot)->ShowArticles("null");
  pilot.Advance(0.3);
}

GALLERY(SupportHelpLoading) {
  // Set by hand after a normal opening, because a real load would be over at a moment that the
  // scene cannot choose.
  OpenHelp(pilot)->set_loading(true);
  pilot.Advance(0.3);
}

GALLERY(SupportHelpFailed) {
  OpenHelp(pilot)->set_failed(true);
  pilot.Advance(0.3);
}

// The desk's answers and the player's messages, long ones in both scripts.
GALLERY(SupportConversation) {
  SignIn(pilot);
  // Read after SignIn, since the answers are filed under the guest's own id.
  const std::string uid = PelmoraPlayer::GetUserId().toStdString();
  server::Server& local = Local(pilot);
  local.Admin({"support-answer", uid, "Welcome to Pelmora support. How can we help?"});
  // The first half is made a std::string because two character pointers cannot be joined with a
  // plus. The message is the Arabic sentence twice, to make it wrap.
  local.Admin({"support-answer", uid, std::string(kLongArabic) + " " + kLongArabic});
  pilot.WaitAndTap("MenuButton");
  pilot.WaitAndTap("ContactUsButton");
  pilot.WaitAndTap("contactUs");
  pilot.WaitAndTap("InputField");
  pilot.Type(kLongEnglish);
  pilot.WaitAndTap("sendButton");
  pilot.Advance(1);
}

GALLERY(SupportConversationEmpty) { OpenConversation(pilot); }

GALLERY(SupportConversationTooSoon) {
  OpenConversation(pilot);
  // Set up after the conversation has opened and before the message is sent, so that the sending
  // is what fails.
  Local(pilot).Admin({"fail", "SendSupportMessage", "218"});
  pilot.WaitAndTap("InputField");
  pilot.Type("Hello?");
  pilot.WaitAndTap("sendButton");
  pilot.Advance(1);
}

GALLERY(SupportConversationLoading) {
  OpenConversation(pilot)->set_loading(true);
  pilot.Advance(0.3);
}

GALLERY(SupportConversationFailed) {
  OpenConversation(pilot)->set_failed(true);
  pilot.Advance(0.3);
}

// The contact line's mark, with the notification of the answer in the side menu.
GALLERY(SupportAnswerNotified) {
  SignIn(pilot);
  Local(pilot).Admin({"support-answer", PelmoraPlayer::GetUserId().toStdString(), "Hello!"});
  // Asks for the count at once instead of relying on the app to do so. The three seconds after it
  // leave time for the reply before the menu opens.
  HelpshiftManager::Instance()->GetUnreadMessageCount();
  pilot.Advance(3);
  pilot.WaitAndTap("MenuButton");
  pilot.Advance(0.5);
}
