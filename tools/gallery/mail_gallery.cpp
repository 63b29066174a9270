#include "account/player/pelmora_player.h"
#include "framework/panels/level_parents.h"
#include "server/server.h"
#include "social/mail/admin_messages_panel.h"
#include "social/mail/system_mail_popup.h"
#include "tools/gallery/gallery.h"
#include "tools/pilot/signed_in.h"

namespace {

// A new guest, whose mail holds the welcome letters, with the mail open.
SystemMailPopup* OpenMail(Pilot& pilot) {
  pilot.app().local_server()->Admin({"config", "EnableOnboardingV2", "false"});
  pilot.app().Launch();
  SignInAsGuest(pilot, "Sami");
  pilot.WaitAndTap("MenuButton");
  pilot.WaitAndTap("MailButton");
  pilot.Wait("welcome-1");
  return LevelThreeParent::Get<SystemMailPopup>();
}

// A letter of sixty letters' subject in each script; returns the English one's id.
QString SendLong(Pilot& pilot) {
  server::Server& local = *pilot.app().local_server();
  const std::string uid = PelmoraPlayer::GetUserId().toStdString();
  const QString english = QString("A letter with a very long subject line for all of the list ");
  const QString arabic = QString("رسالة بعنوان طويل جدًا لنرى كيف يبدو في قائمة البريد كلها ");
  const std::string id =
      local.Admin({"mail", uid, english.left(60).toStdString(),
                   QString("A long letter, to be read to its end. ").repeated(30).toStdString(),
                   R"([{"Id": "Coins", "Amount": 2500}, {"Id": "Gems", "Amount": 25},
           {"Id": "Shards_1", "Amount": 40}, {"Id": "Normal_Box", "Amount": 1}])"});
  local.Admin({"mail", uid, arabic.left(60).toStdString(), "نص الرسالة"});
  return QString::fromStdString(id);
}

}  // namespace

GALLERY(MailList) { OpenMail(pilot); }

GALLERY(MailLetterWithGift) {
  OpenMail(pilot);
  pilot.WaitAndTap("welcome-1");
  pilot.Wait("messageViewBodyText");
  pilot.Advance(0.3);
}

GALLERY(MailLongTitles) {
  OpenMail(pilot);
  SendLong(pilot);
  pilot.Advance(1);
}

// The letter itself: the server answers that it grants nothing, so no reveal covers it.
GALLERY(MailLongLetter) {
  OpenMail(pilot);
  pilot.app().local_server()->Admin({"fail", "MarkSystemMailAsRead", "200", "{}"});
  pilot.WaitAndTap(SendLong(pilot));
  pilot.Wait("messageViewBodyText");
  pilot.Advance(0.3);
}

GALLERY(MailEmpty) {
  SystemMailPopup* popup = OpenMail(pilot);
  popup->RefreshMessages(std::nullopt);
  pilot.Advance(0.3);
}

// The operators' notices: one for this player, the seeded ones for all, one read and dimmed.
GALLERY(MailNotices) {
  pilot.app().local_server()->Admin({"config", "EnableOnboardingV2", "false"});
  pilot.app().Launch();
  SignInAsGuest(pilot, "Sami");
  pilot.app().local_server()->Admin(
      {"notice", PelmoraPlayer::GetUserId().toStdString(),
       QString("إشعار بعنوان طويل جدًا لنرى كيف يبدو في قائمة الرسائل كلها ")
           .left(60)
           .toStdString()});
  auto* notices = LevelThreeParent::Get<AdminMessagesPanel>();
  notices->FetchMessages();
  pilot.Until([&] { return !notices->loading(); }, "the notices");
  pilot.WaitAndTap("MenuButton");
  pilot.WaitAndTap("NoticesButton");
  pilot.WaitAndTap("Notice_maintenance");
  pilot.Advance(0.5);
}
