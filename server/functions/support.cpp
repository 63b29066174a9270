#include "server/base/player_text.h"
#include "server/base/refusal.h"
#include "server/base/secrets.h"
#include "server/base/text.h"
#include "server/functions/functions.h"
#include "server/functions/player.h"
#include "server/services.h"

// The conversation between a player and the support desk. Both sides' messages lie in the
// player's node, which only the server writes; the operators answer through the admin command.

namespace server {
namespace {

constexpr int kTooSoon = 218;
constexpr int kConversationFull = 216;
constexpr const char* kSupport = "Support";
constexpr const char* kMessages = "Messages";
constexpr const char* kUnread = "Unread";
constexpr const char* kSentLately = "SupportSent";
// What one player may send: one message's length in bytes, a minute's worth, a conversation's.
constexpr size_t kLongestMessage = 1000;
constexpr size_t kMostPerMinute = 5;
constexpr size_t kMostMessages = 200;
constexpr std::int64_t kMinute = 60'000;
constexpr size_t kLongestAnswer = 4000;

enum From { kPlayer = 0, kDesk = 1 };

// Keys sort in the order of sending.
std::string NewId(Services& services) {
  std::string time = std::to_string(services.Now());
  time.insert(0, time.size() < 13 ? 13 - time.size() : 0, '0');
  return time + "-" + RandomHex().substr(0, 6);
}

void Append(Player& player, From from, const std::string& text, const std::string& id) {
  const Json message = {
      {"From", int(from)}, {"Text", text}, {"Timestamp", {{"value", player.Context().Now()}}}};
  player.Set(Path(kSupport) / kMessages / id, message);
}

// Trims the ends, and refuses a message that is blank or too long.
std::string Checked(const std::string& text, size_t longest) {
  std::string trimmed = CheckedText(text, TextForm::Lines, kBadRequest);
  if (trimmed.empty()) throw Refusal(kBadRequest, "the message is empty");
  if (trimmed.size() > longest) {
    throw Refusal(kBadRequest, "a message is at most " + std::to_string(longest) + " bytes");
  }
  return trimmed;
}

Json SendSupportMessage(const Call& call) {
  Player player = call.Caller();
  const std::string text = Checked(call.form.Required("text"), kLongestMessage);
  if (player.Get(Path(kSupport) / kMessages).size() >= kMostMessages) {
    throw Refusal(kConversationFull, "the conversation is full");
  }
  const std::int64_t now = call.services.Now();
  Json lately = Json::array();
  for (const Json& time : player.Private(Path(kSentLately))) {
    if (time.is_number_integer() && time.get<std::int64_t>() > now - kMinute)
      lately.push_back(time);
  }
  if (lately.size() >= kMostPerMinute) throw Refusal(kTooSoon, "too many messages this minute");
  lately.push_back(now);
  player.SetPrivate(Path(kSentLately), lately);

  const std::string id = NewId(call.services);
  Append(player, kPlayer, text, id);
  return {{"Id", id}};
}

// The player has seen the desk's answers.
Json MarkSupportRead(const Call& call) {
  Player player = call.Caller();
  player.Set(Path(kSupport) / kUnread, 0);
  return {};
}

Json GetUnreadSupportCount(const Call& call) {
  const Json unread = call.Caller().Get(Path(kSupport) / kUnread);
  return {{"count", unread.is_number_integer() ? unread.get<std::int64_t>() : 0}};
}

std::string Answer(Services& services, const Admin::Arguments& arguments) {
  const std::string& uid = arguments[0];
  if (!Player::Exists(services, uid)) throw Refusal(kNotFound, "no such player");
  const std::string text = Checked(arguments[1], kLongestAnswer);
  const std::string id = NewId(services);
  services.database.Transact([&] {
    Player player(services, uid);
    Append(player, kDesk, text, id);
    const Json unread = player.Get(Path(kSupport) / kUnread);
    player.Set(Path(kSupport) / kUnread, (unread.is_number_integer() ? unread.get<int>() : 0) + 1);
  });
  return id;
}

}  // namespace

void AddSupportFunctions(Services& services) {
  services.functions.Add("SendSupportMessage", SendSupportMessage);
  services.functions.Add("MarkSupportRead", MarkSupportRead);
  services.functions.Add("GetUnreadSupportCount", GetUnreadSupportCount);
  services.admin.Add("support-answer UID TEXT", std::bind_front(Answer, std::ref(services)));
}

}  // namespace server
