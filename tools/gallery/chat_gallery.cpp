#include "account/player/pelmora_player.h"
#include "framework/panels/level_parents.h"
#include "server/server.h"
#include "social/chat/new_chat_ui_system.h"
#include "tools/gallery/gallery.h"
#include "tools/pilot/signed_in.h"

namespace {

server::Server& Local(Pilot& pilot) { return *pilot.app().local_server(); }

const char* kHistory = "Chat-Threads/Messages_V3/public_chat/History/";

// A message of the seeded history's kind, written by the server as a post would be.
void Say(Pilot& pilot, const std::string& key, const std::string& uid, const std::string& name,
         const std::string& text, int bubble, std::int64_t minutesAgo) {
  const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
  const Json message = {
      {"MessageId", key},    {"Message", text},
      {"UserId", uid},       {"AvatarUrl", "1#7#000"},
      {"DisplayName", name}, {"DateCreated", {{"value", now - minutesAgo * 60'000}}},
      {"Bubble", bubble},    {"FontColor", bubble}};
  Local(pilot).Admin({"set", kHistory + key, message.dump()});
  Local(pilot).Admin({"set", "Chat-Threads/Messages_V3/public_chat/LastMessage", message.dump()});
}

void SignIn(Pilot& pilot) {
  Local(pilot).Admin({"config", "EnableOnboardingV2", "false"});
  pilot.app().Launch();
  // The season's news is a picture of its own.
  PassBySeasonPopups("season_1");
  SignInAsGuest(pilot, "Sami");
}

NewChatUISystem* OpenChat(Pilot& pilot) {
  SignIn(pilot);
  pilot.WaitAndTap("ChatButton");
  pilot.Advance(1.5);
  return LevelTwoParent::Get<NewChatUISystem>();
}

}  // namespace

// The seeded history, a long name in each script, markup shown as typed, an administrator's post
// and the player's own, newest at the bottom.
GALLERY(ChatPublic) {
  Say(pilot, "0000000000000-101", "pelmora-seed-04", "Alexandra Montgomery-Fairweather",
      "<b>not bold</b> and a long message that wraps over more than one line of the bubble", 3, 6);
  Say(pilot, "0000000000000-102", "pelmora-seed-12", "عبد الرحمن بن عبد العزيز الشمري",
      "رسالة طويلة تلتف على أكثر من سطر داخل الفقاعة لنرى كيف تبدو", 5, 4);
  Say(pilot, "0000000000000-103", "pelmora-support", "Pelmora", "Welcome to the public chat!", 0,
      3);
  SignIn(pilot);
  Say(pilot, "0000000000000-104", PelmoraPlayer::GetUserId().toStdString(), "Sami",
      "Hello everyone", 1, 1);
  pilot.WaitAndTap("ChatButton");
  pilot.Advance(1.5);
}

GALLERY(ChatPublicEmpty) {
  Local(pilot).Admin({"set", "Chat-Threads/Messages_V3/public_chat", "null"});
  OpenChat(pilot);
}

GALLERY(ChatPublicLoading) {
  OpenChat(pilot)->set_loading(true);
  pilot.Advance(0.3);
}

GALLERY(ChatPublicFailed) {
  Local(pilot).Admin({"fail", "FetchMessages", "500"});
  OpenChat(pilot);
}
