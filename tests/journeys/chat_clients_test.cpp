// Two real clients write in the public chat and each sees the other's message live, under the
// sender's true name and as the plain text typed.
#include "tests/journeys/online_match.h"

namespace {

class ChatClients : public OnlineMatch {
 protected:
  PilotProcess& JoinByEmail(const QString& name) {
    PilotProcess& player = SignedUpByEmail(name);
    player.Play({"press ChatButton", "advance 1.5"});
    return player;
  }

  static void Write(PilotProcess& player, const QString& text) {
    player.Play({"press InputField", "type " + text, "press sendButton", "advance 0.3"});
  }

  // Whether a visible item of that name reads `text`.
  static bool Shows(PilotProcess& player, const QString& name, const QString& text) {
    const Json seen = player.Do("see");
    return std::ranges::any_of(seen, [&](const Json& item) {
      return item["name"] == name.toStdString() && item["text"] == text.toStdString();
    });
  }

  // The newest message's id, once it is `text`.
  QString NewestWith(const std::string& text) {
    std::string id;
    PassUntil(
        [&] {
          const Json last = Json::parse(
              server.Admin({"get", "Chat-Threads/Messages_V3/public_chat/LastMessage"}));
          if (!last.is_object() || last.value("Message", "") != text) return false;
          id = last["MessageId"];
          return true;
        },
        5);
    return QString::fromStdString(id);
  }
};

TEST_F(ChatClients, EachSeesTheOthersMessageLiveUnderTheirOwnName) {
  PilotProcess& sami = JoinByEmail("Sami");
  PilotProcess& mona = JoinByEmail("Mona");

  Write(sami, "<b>hello</b> Mona");
  NewestWith("<b>hello</b> Mona");
  PassUntil([&] { return Shows(mona, "Message", "<b>hello</b> Mona"); }, 2);
  // The sender's name comes with their profile, which a busy machine may bring a moment later.
  PassUntil([&] { return Shows(mona, "ProfileName", "Sami"); }, 5);
  // On a busy machine, the sender's own list may show the post a moment after the other's does.
  PassUntil([&] { return Shows(sami, "Message", "<b>hello</b> Mona"); }, 5);
  EXPECT_FALSE(Shows(sami, "ProfileName", "Sami"));  // The player's own posts carry no name.

  Write(mona, "أهلًا يا سامي");
  NewestWith("أهلًا يا سامي");
  PassUntil([&] { return Shows(sami, "Message", "أهلًا يا سامي"); }, 2);
  PassUntil([&] { return Shows(sami, "ProfileName", "Mona"); }, 5);
}

}  // namespace

namespace {

TEST_F(ChatClients, AFailedPostGivesTheTextBackAndAGuestIsToldToLinkTheAccount) {
  PilotProcess& sami = JoinByEmail("Sami");
  server.Admin({"fail", "AddThreadMessage_V3", "500"});
  Write(sami, "is anyone there");
  PassUntil([&] { return sami.Text("InputField") == "is anyone there"; }, 3);
  server.Admin({"fail", "AddThreadMessage_V3", "0"});
  sami.Play({"press sendButton", "advance 0.3"});
  NewestWith("is anyone there");
  PassUntil([&] { return Shows(sami, "Message", "is anyone there"); }, 2);

  PilotProcess& guest =
      players.emplace_back("Guest", QStringList{"--server", server.Address().c_str()});
  SignInAsGuest(guest, "Guest");
  guest.Play({"press ChatButton", "advance 1.5"});
  EXPECT_TRUE(Shows(guest, "Message", "is anyone there"));  // Guests read the chat.
  Write(guest, "hello");
  PassUntil([&] { return guest.Text("MessageText").has_value(); }, 2);
  EXPECT_TRUE(guest.Text("MessageText")->contains("Link your account"));
}

}  // namespace
