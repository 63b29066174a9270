/*
 * Registers pictures of the chat threads: the list, its empty, loading and failed states, and
 * single threads with their posts. Thread writes sample data to the local server in the shape that
 * the app reads, and SampleThreads replaces the stored list with four such threads. A scene stores
 * its data first, then signs in and opens the list, then perhaps one thread, so the screens load
 * the samples as they would real ones.
 */
#include "account/player/pelmora_player.h"
#include "framework/panels/level_parents.h"
#include "server/server.h"
#include "social/chat/threads/chat_thread_ui.h"
#include "social/chat/threads/threads_developer_entry.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/sample_faces.h"
#include "tools/pilot/signed_in.h"

namespace {

server::Server& Local(Pilot& pilot) { return *pilot.app().local_server(); }

// Dates are in milliseconds and counted back from now, so the ages shown stay the same whenever
// the picture is taken: 10 minutes ago is now less 600,000.
std::int64_t MinutesAgo(std::int64_t minutes) {
  return QDateTime::currentMSecsSinceEpoch() - minutes * 60'000;
}

// A thread as the server writes one, with its posts.
struct Post {
  // The uid also picks the author's sample face. Ages are minutes before now, so posts listed from
  // oldest to newest have falling numbers.
  std::string uid, name, text;
  int bubble;
  std::int64_t minutesAgo;
};

// Writes a thread in two places: a summary for the list and the posts under the same id. Both must
// agree, since the list shows the last post without loading the messages.
void Thread(Pilot& pilot, const std::string& id, int number, const std::string& title, bool pinned,
            bool open, const std::vector<Post>& posts, std::int64_t minutesAgo) {
  Json ids = Json::array(), messages = Json::object();
  for (size_t i = 0; i < posts.size(); ++i) {
    const Post& post = posts[i];
    // For thread g2 the posts become g2-0, g2-1 and g2-2. The array of ids carries their order,
    // which an object's keys cannot be relied on to keep.
    const std::string key = id + "-" + std::to_string(i);
    ids.push_back(key);
    // Fields are known by position, not by name: text, author, date. The author's own fields are a
    // list as well, so the order must not change.
    messages[key] = {post.text,
                     {post.uid, post.name, SampleFace(post.uid), post.bubble, post.bubble},
                     MinutesAgo(post.minutesAgo)};
  }
  // A thread without posts still needs a last post in its summary, and back() on an empty vector
  // is undefined, so a blank one takes its place.
  const Post last = posts.empty() ? Post{"", "", "", 0, 0} : posts.back();
  const Json record = {
      number,    title,    MinutesAgo(minutesAgo), pinned, open, false, last.uid, int(posts.size()),
      last.text, last.uid, SampleFace(last.uid)};
  Local(pilot).Admin({"set", "Chat-Threads/Threads_V2/Threads/" + id, record.dump()});
  Local(pilot).Admin({"set", "Chat-Threads/Messages_V2/" + id,
                      Json{{"MessageIds", ids}, {"Messages", messages}}.dump()});
}

void SampleThreads(Pilot& pilot) {
  // Clears the list before filling it, so that no thread stored earlier mixes with the four below.
  Local(pilot).Admin({"set", "Chat-Threads/Threads_V2/Threads", "null"});
  Thread(pilot, "g1", 1, "Welcome to the threads! Read me first", true, false,
         {{"pelmora-support", "Pelmora", "Be kind, and have fun", 0, 600}}, 600);
  // Started 90 minutes ago, with posts 50, 20 and 10 minutes old. The last one listed, from the
  // administrator, is what the list shows.
  Thread(
      pilot, "g2", 2, "Alexandra Montgomery-Fairweather's guide to the endgame", false, true,
      {{"pelmora-seed-04", "Alexandra Montgomery-Fairweather",
        "<b>not bold</b> and a long post that wraps over more than one line of the bubble", 3, 50},
       {"pelmora-seed-12", "عبد الرحمن بن عبد العزيز الشمري",
        "رسالة طويلة تلتف على أكثر من سطر داخل الفقاعة لنرى كيف تبدو", 5, 20},
       {"pelmora-support", "Pelmora", "Keep it friendly, please", 0, 10}},
      90);
  Thread(pilot, "g3", 3, "نصائح للمبتدئين في أول مباراة لهم على الطاولة مع شريك جديد", false, true,
         {{"pelmora-seed-03", "سارة", "احمِ أحجارك القريبة من البيت", 1, 200}}, 300);
  Thread(pilot, "g4", 4, "Closed for posts", false, false,
         {{"pelmora-seed-02", "Omar Haddad", "This one is read only", 0, 2000}}, 3000);
}

void SignIn(Pilot& pilot) {
  Local(pilot).Admin({"config", "EnableOnboardingV2", "false"});
  pilot.app().Launch();
  // Must follow the launch and precede the sign-in, or a season popup could cover the menu and
  // take the taps.
  PassBySeasonPopups("season_1");
  SignInAsGuest(pilot, "Sami");
}

ChatThreadUi* OpenThreads(Pilot& pilot) {
  SignIn(pilot);
  ChatThreadUi::Open();
  pilot.Advance(1.5);
  return LevelTwoParent::Get<ChatThreadUi>();
}

void OpenThread(Pilot& pilot, const char* id) {
  pilot.WaitAndTap(QString("Thread_") + id);
  pilot.Advance(1.5);
}

}  // namespace

// Pinned first, long titles and names in both scripts, the last post cut short.
GALLERY(ThreadsList) {
  SampleThreads(pilot);
  OpenThreads(pilot);
}

GALLERY(ThreadsEmpty) {
  Local(pilot).Admin({"set", "Chat-Threads/Threads_V2/Threads", "null"});
  OpenThreads(pilot);
}

GALLERY(ThreadsLoading) {
  OpenThreads(pilot)->set_loading(true);
  pilot.Advance(0.3);
}

GALLERY(ThreadsFailed) {
  Local(pilot).Admin({"set", "Chat-Threads/Threads_V2/Threads", "null"});
  ChatThreadUi* screen = OpenThreads(pilot);
  // Loading is cleared before the failure is set, so that the two states do not stand together.
  screen->set_loading(false);
  screen->set_failed(true);
  pilot.Advance(0.3);
}

GALLERY(ThreadsNewThread) {
  SampleThreads(pilot);
  OpenThreads(pilot);
  pilot.WaitAndTap("NewThreadButton");
  pilot.Advance(0.5);
}

// Markup shown as typed, an administrator's post, long names in both scripts.
GALLERY(ThreadPosts) {
  SampleThreads(pilot);
  OpenThreads(pilot);
  OpenThread(pilot, "g2");
}

// A title in Arabic too long for the header, cut on its own reading side in either language.
GALLERY(ThreadArabicTitle) {
  SampleThreads(pilot);
  OpenThreads(pilot);
  OpenThread(pilot, "g3");
}

GALLERY(ThreadClosed) {
  SampleThreads(pilot);
  OpenThreads(pilot);
  OpenThread(pilot, "g4");
}

GALLERY(ThreadNoPosts) {
  SampleThreads(pilot);
  // Added to the four samples: open, a minute old, and with an empty list of posts.
  Thread(pilot, "g5", 5, "A brand new thread", false, true, {}, 1);
  OpenThreads(pilot);
  OpenThread(pilot, "g5");
}

// The developer build's way in, over the menu.
GALLERY(ThreadsDeveloperEntry) {
  SignIn(pilot);
  World::Scene()->Add<ThreadsDeveloperEntry>();
}
