#include "server/functions/chat.h"

#include "game/common/chat_limits.h"
#include "server/base/player_text.h"
#include "server/base/refusal.h"
#include "server/base/text.h"
#include "server/functions/functions.h"
#include "server/functions/guilds.h"
#include "server/functions/looks.h"
#include "server/functions/paging.h"
#include "server/functions/player.h"
#include "server/remote_config.h"
#include "server/services.h"

// The public chat and each guild's. Every conversation lies under "Chat-Threads/Messages_V3/<id>",
// which only the server writes: its history, and "LastMessage", which clients follow live.

namespace server {
namespace {

constexpr const char* kPublicChat = "public_chat";
constexpr const char* kHistory = "History";
constexpr int kGuest = 230;
constexpr int kBelowChatLevel = 231;
constexpr int kMuted = 232;
constexpr int kTooManyPosts = 429;
constexpr int kNotTheLeader = 212;
constexpr const char* kPinned = "PinnedMessage";
constexpr size_t kLongestMessage = common::kLongestChatMessage;
// A conversation keeps this many messages; older ones go as new ones come. The accounts of the
// last day, which a crowd can make in numbers, fill a fifth of the public chat's at most: past
// that, a newcomer's message takes the place of the oldest newcomer's.
constexpr size_t kKeptMessages = 500;
constexpr size_t kKeptFromNewcomers = 100;
constexpr const char* kNewcomersMessages = "Private/NewcomersMessages/public_chat";
constexpr size_t kPageSize = 20;
// How many of the public chat's newest messages are also kept by id, for the older chat screen.
constexpr size_t kKeptById = 50;
// How often one of the made-up members says something in the public chat.
constexpr double kChatterSeconds = 25;

// Whether the caller may write to the conversation, or why not.
void CheckMayPost(const Call& call, const Player& sender, const std::string& conversation) {
  if (conversation == kPublicChat) return CheckMayPostPublicly(call, sender);
  const Path members = Path("Guilds/GuildsPlayers") / conversation;
  if (conversation.empty() || Text(sender.Stats(), "GuildId") != conversation ||
      !call.services.database.At(members / "Players" / call.uid).is_boolean()) {
    throw Refusal(kForbidden, "players write to their own guild's chat only");
  }
  if (!call.services.database.At(members / "MutedPlayers" / call.uid).is_null()) {
    throw Refusal(kMuted, "the player is muted in this guild");
  }
}

}  // namespace

std::string NewMessageId(Services& services) {
  std::string time = std::to_string(services.Now());
  time.insert(0, time.size() < 13 ? 13 - time.size() : 0, '0');
  return time + "-" + std::to_string(services.RandomBetween(100000, 999999));
}

int CosmeticIndex(const Call& call, std::string_view name, const char* list) {
  const std::string text = call.form.Get(name);
  int index = 0;
  try {
    index = text.empty() ? 0 : int(ToInteger(text, 0, 9999));
  } catch (const Refusal&) {
    return 0;
  }
  return HoldsLook(call.services.database, call.uid, list, index, call.services.Now()) ? index : 0;
}

void CheckMayPostPublicly(const Call& call, const Player& sender) {
  if (Flag(call.services.accounts.Describe(call.uid), "isAnonymous")) {
    throw Refusal(kGuest, "guests read the public chat only");
  }
  const Json& onboarding =
      call.services.database.At(Path(kRemoteConfigNode) / "EnableOnboardingV2");
  const std::int64_t unlock = Integer(call.services.database.At("GameData/UnlockLevels"), "Chat");
  if (onboarding != "false" && sender.Level() < unlock) {
    throw Refusal(kBelowChatLevel, "the chat opens at level " + std::to_string(unlock));
  }
}

namespace {

// The older chat screen follows the list of the newest ids and reads each message by its id, as
// its text, its sender as a JSON text, and its time.
void KeepById(Services& services, const Path& node, const Json& message) {
  const std::string id = message["MessageId"];
  Json ids = services.database.At(node / "MessageIds");
  if (!ids.is_array()) ids = Json::array();
  ids.push_back(id);
  while (ids.size() > kKeptById) {
    if (ids.front().is_string()) {
      services.database.Set(node / "Messages" / ids.front().get<std::string>(), nullptr);
    }
    ids.erase(ids.begin());
  }
  const Json sender = Json::array({message["UserId"], message["DisplayName"], message["AvatarUrl"],
                                   message["Bubble"], message["FontColor"]});
  services.database.Set(node / "Messages" / id, Json::array({message["Message"], sender.dump(),
                                                             message["DateCreated"]["value"]}));
  services.database.Set(node / "MessageIds", ids);
}

}  // namespace

std::string PostInChat(Services& services, const Player& sender, const std::string& conversation,
                       const std::string& text, int bubble, int fontColor) {
  const Json& profile = sender.MiniProfile();
  const std::string id = NewMessageId(services);
  const Json message = {{"MessageId", id},
                        {"Message", text},
                        {"UserId", sender.Uid()},
                        {"AvatarUrl", ShownAvatar(profile)},
                        {"DisplayName", Text(profile, "DisplayName")},
                        {"DateCreated", {{"value", services.Now()}}},
                        {"Bubble", bubble},
                        {"FontColor", fontColor}};
  const Path node = ChatConversation(conversation);
  const Json& history = services.database.At(node / kHistory);
  if (history.is_object() && history.size() >= kKeptMessages) {
    std::vector<std::string> keys;
    for (auto child = history.begin(); child != history.end(); ++child) keys.push_back(child.key());
    std::ranges::sort(keys);
    for (size_t i = 0; i + kKeptMessages <= keys.size(); ++i)
      services.database.Set(node / kHistory / keys[i], nullptr);
  }
  services.database.Set(node / kHistory / id, message);
  services.database.Set(node / "LastMessage", message);
  if (conversation == kPublicChat) KeepById(services, node, message);
  return id;
}

Path ChatConversation(const std::string& conversation) {
  return Path("Chat-Threads/Messages_V3") / conversation;
}

namespace {

// The ids of the newcomers' messages that the public chat still keeps, oldest first, with room
// for one more: the oldest goes when they fill their share.
Json NewcomersMessagesMakingRoom(Services& services) {
  const Path node = ChatConversation(kPublicChat);
  const Json& history = services.database.At(node / kHistory);
  Json kept = Json::array();
  for (const Json& id : services.database.At(kNewcomersMessages)) {
    if (id.is_string() && history.contains(id.get<std::string>())) kept.push_back(id);
  }
  while (kept.size() >= kKeptFromNewcomers) {
    const std::string oldest = kept.front();
    services.database.Set(node / kHistory / oldest, nullptr);
    Json byId = services.database.At(node / "MessageIds");
    if (byId.is_array() && std::erase(byId.get_ref<Json::array_t&>(), Json(oldest)) > 0) {
      services.database.Set(node / "Messages" / oldest, nullptr);
      services.database.Set(node / "MessageIds", byId);
    }
    kept.erase(kept.begin());
  }
  return kept;
}

// The sender is the token's player: a name, an avatar or an id in the form changes nothing.
Json AddThreadMessage(const Call& call) {
  Player sender = call.Caller();
  const std::string conversation = call.form.Required("threadId");
  const std::string text = CheckedText(call.form.Required("message"), TextForm::Lines, kBadRequest);
  if (text.empty()) throw Refusal(kBadRequest, "the message is empty");
  if (CountCharacters(text) > kLongestMessage) {
    throw Refusal(kBadRequest,
                  "a message is at most " + std::to_string(kLongestMessage) + " characters");
  }
  CheckMayPost(call, sender, conversation);
  if (!call.services.throttles.chatPosts.Take(call.uid, call.services.Now())) {
    throw Refusal(kTooManyPosts, "too many messages; wait a few seconds");
  }
  const bool newcomer = conversation == kPublicChat && call.services.accounts.IsNewcomer(call.uid);
  Json newcomers = newcomer ? NewcomersMessagesMakingRoom(call.services) : Json();
  // Masked as the game masks it before sending, for a sender whose game does not.
  const std::string id =
      PostInChat(call.services, sender, conversation, call.services.words.Masked(text),
                 CosmeticIndex(call, "bubbleIndex", "Bubbles"),
                 CosmeticIndex(call, "fontColorIndex", "FontColors"));
  if (newcomer) {
    newcomers.push_back(id);
    call.services.database.Set(kNewcomersMessages, newcomers);
  }
  return {};
}

// Newest page first, and each page oldest message first.
Json FetchMessages(const Call& call) {
  const Player reader = call.Caller();
  const std::string conversation = call.form.Required("messagesId");
  if (conversation != kPublicChat &&
      (conversation.empty() || Text(reader.Stats(), "GuildId") != conversation)) {
    throw Refusal(kForbidden, "players read their own guild's chat only");
  }
  const Page page = PageOf(call.services.database.At(ChatConversation(conversation) / kHistory),
                           call.form.Get("lastKey"), kPageSize, From::kNewest);
  return {{"Messages", page.items}, {"NextPageKey", page.nextKey}};
}

// The leader's alone. The pinned copy is the one in the history, not the caller's account of it.
Json PinMessage(const Call& call) {
  const std::string guild = LedGuild(call, call.Caller(), kNotTheLeader);
  const std::string id = Text(ParseJson(call.form.Required("message")), "MessageId");
  if (id.empty()) throw Refusal(kBadRequest, "the message has no id");
  const Json& kept = call.services.database.At(ChatConversation(guild) / kHistory / id);
  if (!kept.is_object()) throw Refusal(kNotFound, "no such message in the guild's chat");
  call.services.database.Set(ChatConversation(guild) / kPinned, kept);
  return {};
}

Json UnpinMessage(const Call& call) {
  const std::string guild = LedGuild(call, call.Caller(), kNotTheLeader);
  call.services.database.Set(ChatConversation(guild) / kPinned, nullptr);
  return {};
}

// Made-up members, listed with their lines under "Private/Chatters", say one now and then, so
// that the public chat lives when one person tries it.
struct Chatter {
  Services& services;
  Timer timer;

  // The timer and its handler hold each other until the network ends: nothing else holds them.
  void Arm(const std::shared_ptr<Chatter>& self) {
    timer = services.network.After(kChatterSeconds, [self] {
      self->SaySomething();
      self->Arm(self);
    });
  }

  void SaySomething() {
    const Json& chatters = services.database.At("Private/Chatters");
    if (!chatters.is_object() || chatters.empty()) return;
    auto chosen = chatters.begin();
    std::advance(chosen, services.RandomBetween(0, std::int64_t(chatters.size()) - 1));
    const std::string uid = chosen.key();
    const Json lines = chosen.value();
    if (!lines.is_array() || lines.empty() || !Player::Exists(services, uid)) return;
    const Json& line = lines[size_t(services.RandomBetween(0, std::int64_t(lines.size()) - 1))];
    if (!line.is_string()) return;
    services.database.Transact([&] {
      Player member(services, uid);
      PostInChat(services, member, kPublicChat, line.get<std::string>(), 0, 0);
    });
  }
};

}  // namespace

void AddChatFunctions(Services& services) {
  services.functions.Add("AddThreadMessage_V3", AddThreadMessage);
  services.functions.Add("FetchMessages", FetchMessages);
  services.functions.Add("PinMessage", PinMessage);
  services.functions.Add("UnpinMessage", UnpinMessage);
  const auto chatter = std::make_shared<Chatter>(Chatter{services, {}});
  chatter->Arm(chatter);
}

}  // namespace server
