#include <set>

#include "engine/files.h"
#include "framework/panels/level_parents.h"
#include "server/server.h"
#include "social/chat/new_chat_ui_system.h"
#include "social/chat/thread_post.h"
#include "tools/bench/bench.h"
#include "tools/bench/frame_watch.h"
#include "tools/pilot/signed_in.h"

namespace {

constexpr int kTalkers = 40;
constexpr int kSeconds = 60;
// What the menu's frames may cost the main thread, as its own bench holds them to.
constexpr double kMenuFrameMs = 4;

// One of the seeded talkers says something, as the server writes a post: into the history, and
// as the conversation's newest message, which every reader follows.
std::string MessageId(int second) {
  return "1" + std::to_string(1'700'000'000'000 + second) + "-100000";
}

void Talk(server::Server& local, int second) {
  const std::string id = MessageId(second);
  const int talker = second % kTalkers;
  const Json message = {{"MessageId", id},
                        {"Message", second % 3 ? "Who plays a match tonight? I need a partner"
                                               : "مرحبًا بالجميع، من يلعب معي مباراة الليلة؟"},
                        {"UserId", "bench-talker-" + std::to_string(talker)},
                        {"AvatarUrl", "1#" + std::to_string(talker % 12) + "#000"},
                        {"DisplayName", "Talker " + std::to_string(talker)},
                        {"DateCreated", {{"value", QDateTime::currentMSecsSinceEpoch()}}},
                        {"Bubble", talker % 8},
                        {"FontColor", talker % 8}};
  const std::string node = "Chat-Threads/Messages_V3/public_chat/";
  local.Admin({"set", node + "History/" + id, message.dump()});
  local.Admin({"set", node + "LastMessage", message.dump()});
}

// A reader in the public chat while many players write in it, one message a second: at the
// bottom, which follows each, then reading older messages above, and at the bottom again.
BENCH(ChatLive) {
  Pilot pilot({.data_folder = DataFolder::Path()});
  server::Server& local = *pilot.app().local_server();
  local.Admin({"config", "EnableOnboardingV2", "false"});
  pilot.app().Launch();
  PassBySeasonPopups("season_1");
  SignInAsGuest(pilot, "Sami");
  pilot.WaitAndTap("ChatButton");
  pilot.Advance(2);
  NewChatUISystem* chat = LevelTwoParent::Get<NewChatUISystem>();

  FrameWatch watch(pilot.app().stage());
  for (int second = 0; second < kSeconds; ++second) {
    Talk(local, second);
    if (second == kSeconds / 3) pilot.Drag("ChatScroll", {0, 500});
    if (second == 2 * kSeconds / 3) pilot.Drag("ChatScroll", {0, -2000});
    pilot.Advance(1);
  }
  // By their ids: reading above the others may bring in older messages as well.
  const auto unseen = [&] {
    std::set<QString> talked;
    for (int second = 0; second < kSeconds; ++second) {
      talked.insert(QString::fromStdString(MessageId(second)));
    }
    for (int i = 0; i < chat->posts()->count(); ++i) {
      talked.erase(chat->posts()->At<ThreadPostParent>(i)->MessageId());
    }
    return talked;
  };
  pilot.Until([&] { return unseen().empty(); }, "every message", 5);
  Bench::AtMost(
      QString::asprintf("public chat with a message a second from %d players, 99th percentile "
                        "(median %.2f ms, frame length's 99th percentile %.2f ms, %zu frames)",
                        kTalkers, Bench::Percentile(watch.milliseconds, 0.5),
                        Bench::Percentile(watch.lengths, 0.99), watch.milliseconds.size()),
      Bench::Percentile(watch.milliseconds, 0.99), kMenuFrameMs, "ms");
}

}  // namespace
