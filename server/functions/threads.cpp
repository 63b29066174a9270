#include "game/common/chat_limits.h"
#include "server/base/player_text.h"
#include "server/base/refusal.h"
#include "server/base/text.h"
#include "server/functions/chat.h"
#include "server/functions/functions.h"
#include "server/functions/looks.h"
#include "server/functions/player.h"
#include "server/functions/season.h"
#include "server/services.h"

// The threads chat: discussion threads that players open, each with its messages. The list lies at
// "Chat-Threads/Threads_V2/Threads", one positional record per thread, and each thread's messages
// at "Chat-Threads/Messages_V2/<thread>": "MessageIds" in the order they are shown, oldest first,
// and "Messages/<id>". Clients read both; only these functions write them.

namespace server {
namespace {

const Path kThreads("Chat-Threads/Threads_V2/Threads");
const Path kMessages("Chat-Threads/Messages_V2");
const Path kLastNumericId("Private/ChatThreads/LastNumericId");

constexpr int kTooManyPosts = 429;
constexpr int kTooManyThreads = 233;
// The thread takes no posts, or is gone.
constexpr int kClosed = 218;
constexpr size_t kShortestTitle = common::kShortestThreadTitle;
constexpr size_t kLongestTitle = common::kLongestThreadTitle;
constexpr size_t kLongestMessage = common::kLongestChatMessage;
// Threads that one player has open at a time.
constexpr size_t kThreadsPerPlayer = 3;
// Clients read the list whole: past this many, the oldest thread that is not pinned goes, with
// its messages.
constexpr size_t kKeptThreads = 100;
// A thread keeps this many messages; older ones go as new ones come.
constexpr size_t kKeptMessages = 500;

// The places of a thread record.
enum Field : size_t {
  kNumericId,
  kTitle,
  kDateCreated,
  kPinned,
  kInputEnabled,
  kLimitedUsersOnly,
  kCreatorId,
  kMessageCounter,
  kLastMessage,
  kLastSenderId,
  kLastSenderAvatar,
  kFieldCount
};

bool IsTrue(const Json& value) {
  if (value.is_boolean()) return value.get<bool>();
  return value.is_string() && LowerCase(value.get<std::string>()) == "true";
}

std::int64_t Number(const Json& value) {
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (!value.is_string()) return 0;
  try {
    return ToInteger(value.get<std::string>(), INT32_MIN, INT64_MAX);
  } catch (const Refusal&) {
    return 0;
  }
}

const Json& Record(const Json& thread, Field field) {
  static const Json kNone;
  return thread.is_array() && thread.size() > field ? thread[field] : kNone;
}

bool IsAdministrator(const Services& services, const std::string& uid) {
  const Json& administrators = services.database.At("GameData/PrevUsers");
  return administrators.is_array() &&
         std::ranges::find(administrators, Json(uid)) != administrators.end();
}

void RequireTurn(const Call& call) {
  if (!call.services.throttles.chatPosts.Take(call.uid, call.services.Now())) {
    throw Refusal(kTooManyPosts, "too many messages; wait a few seconds");
  }
}

// Makes room for one more thread.
void DropOldestThreads(Services& services) {
  const Json& threads = services.database.At(kThreads);
  if (!threads.is_object() || threads.size() < kKeptThreads) return;
  std::vector<std::pair<std::int64_t, std::string>> unpinned;
  for (auto thread = threads.begin(); thread != threads.end(); ++thread) {
    if (!IsTrue(Record(thread.value(), kPinned)))
      unpinned.emplace_back(Number(Record(thread.value(), kDateCreated)), thread.key());
  }
  std::ranges::sort(unpinned);
  const size_t excess = threads.size() + 1 - kKeptThreads;
  for (size_t i = 0; i < excess && i < unpinned.size(); ++i) {
    services.database.Set(kThreads / unpinned[i].second, nullptr);
    services.database.Set(kMessages / unpinned[i].second, nullptr);
  }
}

std::int64_t NextNumericId(Services& services) {
  std::int64_t last = Number(services.database.At(kLastNumericId));
  const Json& threads = services.database.At(kThreads);
  if (threads.is_object()) {
    for (const Json& thread : threads) last = std::max(last, Number(Record(thread, kNumericId)));
  }
  services.database.Set(kLastNumericId, last + 1);
  return last + 1;
}

// The creator is the token's player; the title is kept as typed, and clients show it as text.
Json CreateChatThread(const Call& call) {
  Player creator = call.Caller();
  const std::string title = CheckedText(call.form.Required("title"), TextForm::Line, kBadRequest);
  const size_t length = CountCharacters(title);
  if (length < kShortestTitle || length > kLongestTitle) {
    throw Refusal(kBadRequest, "a title has " + std::to_string(kShortestTitle) + " to " +
                                   std::to_string(kLongestTitle) + " characters");
  }
  if (call.services.words.Offends(title)) throw Refusal(kBadRequest, "the title is not allowed");
  CheckMayPostPublicly(call, creator);
  const Json& threads = call.services.database.At(kThreads);
  size_t own = 0;
  if (threads.is_object()) {
    for (const Json& thread : threads) own += Record(thread, kCreatorId) == call.uid;
  }
  if (own >= kThreadsPerPlayer) {
    throw Refusal(kTooManyThreads,
                  "a player has at most " + std::to_string(kThreadsPerPlayer) + " threads");
  }
  RequireTurn(call);

  DropOldestThreads(call.services);
  const std::string id = NewMessageId(call.services);
  const std::int64_t now = call.services.Now();
  Json record = Json::array();
  record.push_back(NextNumericId(call.services));
  record.push_back(title);
  record.push_back(now);
  record.push_back(false);
  record.push_back(true);
  record.push_back(false);
  record.push_back(call.uid);
  record.push_back(0);
  record.push_back("");
  record.push_back(call.uid);
  record.push_back(ShownAvatar(creator.MiniProfile()));
  call.services.database.Set(kThreads / id, std::move(record));
  CountAction(creator, {"post"});
  return {{"ThreadId", id}, {"DateCreated", {{"value", now}}}, {"Status", 0}};
}

// The sender is the token's player: their name and avatar as their profile has them.
Json AddThreadMessage(const Call& call) {
  Player sender = call.Caller();
  const std::string threadId = call.form.Required("threadId");
  const std::string typed =
      CheckedText(call.form.Required("message"), TextForm::Lines, kBadRequest);
  if (typed.empty()) throw Refusal(kBadRequest, "the message is empty");
  if (CountCharacters(typed) > kLongestMessage) {
    throw Refusal(kBadRequest,
                  "a message is at most " + std::to_string(kLongestMessage) + " characters");
  }
  CheckMayPostPublicly(call, sender);
  // A key that no location could have is refused as a bad request.
  const Json& thread = call.services.database.At(kThreads / threadId);
  if (!thread.is_array()) throw Refusal(kClosed, "no such thread");
  if (!IsTrue(Record(thread, kInputEnabled)) && !IsAdministrator(call.services, call.uid)) {
    throw Refusal(kClosed, "this thread takes no posts");
  }
  RequireTurn(call);

  // Masked as the game masks it before sending, for a sender whose game does not.
  const std::string text = call.services.words.Masked(typed);
  const Json& profile = sender.MiniProfile();
  const std::string id = NewMessageId(call.services);
  const std::int64_t now = call.services.Now();
  const int bubble = CosmeticIndex(call, "bubbleIndex", "Bubbles");
  const int fontColor = CosmeticIndex(call, "fontColorIndex", "FontColors");
  const std::string name = Text(profile, "DisplayName");
  const std::string avatar = ShownAvatar(profile);

  const Path node = kMessages / threadId;
  Json ids = call.services.database.At(node / "MessageIds");
  if (!ids.is_array()) ids = Json::array();
  while (ids.size() >= kKeptMessages) {
    if (ids.front().is_string())
      call.services.database.Set(node / "Messages" / ids.front().get<std::string>(), nullptr);
    ids.erase(ids.begin());
  }
  ids.push_back(id);
  call.services.database.Set(node / "Messages" / id,
                             {text, {sender.Uid(), name, avatar, bubble, fontColor}, now});
  call.services.database.Set(node / "MessageIds", std::move(ids));

  Json updated = thread;
  updated.get_ref<Json::array_t&>().resize(std::max<size_t>(updated.size(), kFieldCount));
  updated[kMessageCounter] = Number(Record(thread, kMessageCounter)) + 1;
  updated[kLastMessage] = text;
  updated[kLastSenderId] = sender.Uid();
  updated[kLastSenderAvatar] = avatar;
  call.services.database.Set(kThreads / threadId, std::move(updated));
  CountAction(sender, {"comment"});

  call.status = 201;
  return {{"Message",
           {{"MessageId", id},
            {"Message", text},
            {"SenderInfo",
             {{"UserId", sender.Uid()},
              {"AvatarUrl", avatar},
              {"DisplayName", name},
              {"Caption", ""},
              {"Blocked", false}}},
            {"DateCreated", {{"value", now}}},
            {"Bubble", bubble},
            {"FontColor", fontColor}}},
          {"Status", 0}};
}

}  // namespace

void AddThreadFunctions(Services& services) {
  services.functions.Add("CreateChatThread_V2", CreateChatThread);
  services.functions.Add("AddThreadMessage_V2", AddThreadMessage);
}

}  // namespace server
