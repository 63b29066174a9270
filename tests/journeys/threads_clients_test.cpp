// Two real clients in the threads chat: one opens a thread, both post in it, and each sees the
// other's post live, under the sender's true name and as the plain text typed.
#include "tests/journeys/online_match.h"

namespace {

class ThreadsClients : public OnlineMatch {
 protected:
  PilotProcess& JoinByEmail(const QString& name) {
    PilotProcess& player = SignedUpByEmail(name);
    player.Play({"panel threads", "advance 1"});
    return player;
  }

  static void Write(PilotProcess& player, const QString& text) {
    player.Play(
        {"press NewMessageInput", "type " + text, "press SendMessageButton", "advance 0.3"});
  }

  static bool Shows(PilotProcess& player, const QString& name, const QString& text) {
    const Json seen = player.Do("see");
    return std::ranges::any_of(seen, [&](const Json& item) {
      return item["name"] == name.toStdString() && item["text"] == text.toStdString();
    });
  }

  // Once the server has the post, the other client shows it within a second.
  void SeesWithinASecond(PilotProcess& reader, const std::string& thread, const QString& text) {
    PassUntil(
        [&] {
          const Json row =
              Json::parse(server.Admin({"get", "Chat-Threads/Threads_V2/Threads/" + thread}));
          return row.is_array() && row.size() > 8 && row[8] == text.toStdString();
        },
        5);
    PassUntil([&] { return Shows(reader, "Message", text); }, 1);
  }
};

TEST_F(ThreadsClients, OneOpensAThreadAndBothSeeEachOthersPostsLive) {
  PilotProcess& sami = JoinByEmail("Sami");
  PilotProcess& mona = JoinByEmail("Mona");

  sami.Play({"press NewThreadButton", "press NewThreadTitle", "type Endgame tips",
             "press CreateThreadButton", "press AcceptButton", "wait NewMessageInput"});
  std::string thread;
  PassUntil(
      [&] {
        const Json threads = Json::parse(server.Admin({"get", "Chat-Threads/Threads_V2/Threads"}));
        for (auto entry = threads.begin(); threads.is_object() && entry != threads.end(); ++entry) {
          if (entry.value()[1] == "Endgame tips") thread = entry.key();
        }
        return !thread.empty();
      },
      5);
  mona.Play({"press Thread_" + QString::fromStdString(thread), "wait NewMessageInput"});

  Write(sami, "<b>keep</b> a seven");
  SeesWithinASecond(mona, thread, "<b>keep</b> a seven");
  EXPECT_TRUE(Shows(mona, "ProfileName", "Sami"));
  EXPECT_TRUE(Shows(sami, "Message", "<b>keep</b> a seven"));

  Write(mona, "والتبديل أيضًا");
  SeesWithinASecond(sami, thread, "والتبديل أيضًا");
  EXPECT_TRUE(Shows(sami, "ProfileName", "Mona"));

  // A post that fails gives the typed text back.
  server.Admin({"fail", "AddThreadMessage_V2", "500"});
  Write(mona, "lost?");
  PassUntil([&] { return mona.Text("NewMessageInput") == "lost?"; }, 3);
  server.Admin({"fail", "AddThreadMessage_V2", "0"});
  mona.Play({"press SendMessageButton", "advance 0.3"});
  SeesWithinASecond(sami, thread, "lost?");
}

}  // namespace
