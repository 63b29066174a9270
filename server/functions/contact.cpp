#include "server/base/crowd_bucket.h"
#include "server/base/files.h"
#include "server/base/player_text.h"
#include "server/base/refusal.h"
#include "server/base/secrets.h"
#include "server/base/text.h"
#include "server/functions/functions.h"
#include "server/services.h"

// The messages of the contact form, kept where no client reads them, and the operators' answers,
// which go out by e-mail (the outbox file of the data folder stands in for the mail server).

namespace server {
namespace {

constexpr const char* kContactMessages = "ContactMessages";
// Limits of one message's fields, in letters; the form asks for less.
constexpr size_t kLongestName = 60;
constexpr size_t kLongestEmail = 254;
constexpr size_t kLongestMessage = 2000;
constexpr size_t kLongestAnswer = 4000;
// Messages not yet answered; beyond them new ones are refused until the operators catch up. A
// player has a few waiting at most, and the accounts of the last day, which a crowd can make in
// numbers, share a tenth of the queue, of which those of one network have a fifth.
constexpr size_t kMostWaiting = 1000;
constexpr size_t kMostWaitingPerPlayer = 3;
constexpr size_t kMostWaitingFromNewcomers = 100;
constexpr size_t kMostWaitingFromNewcomersOfANetwork = 20;

std::string Field(const Fields& form, const char* name, size_t longest,
                  TextForm kind = TextForm::Line) {
  std::string value = CheckedText(form.Get(name), kind, kBadRequest);
  if (CountCharacters(value) > longest) {
    throw Refusal(kBadRequest, std::string(name) + " is too long");
  }
  return value;
}

std::string ListWaiting(Services& services) {
  Json waiting = Json::object();
  for (const auto& [id, message] : services.database.At(kContactMessages).items()) {
    if (!message.contains("Answer")) waiting[id] = message;
  }
  return waiting.dump();
}

std::string Answer(Services& services, const Admin::Arguments& arguments) {
  const Path message = Path(kContactMessages) / arguments[0];
  const Json kept = services.database.At(message);
  if (!kept.is_object()) throw Refusal(kNotFound, "no such message");
  const std::string text = Trimmed(arguments[1]);
  if (text.empty() || text.size() > kLongestAnswer) throw Refusal(kBadRequest, "no answer");
  services.database.Set(message / "Answer", {{"Text", text}, {"Time", services.Now()}});
  const Json mail = {{"to", kept.value("Email", "")},
                     {"subject", "Re: " + kept.value("Type", std::string())},
                     {"body", text},
                     {"time", services.Now()}};
  AppendLine(services.options.dataFolder / "outbox.jsonl", mail.dump());
  return "ok";
}

}  // namespace

bool IsContactScript(const Services& services, const std::string& script) {
  const auto file = ReadFile(services.options.contentFolder / "data" / "VL_RS_Settings.json");
  const Json settings = file ? Json::parse(*file, nullptr, false) : Json();
  return script == (settings.is_object() ? settings.value("CustomerCareID", "") : "") ||
         script == "customer-care";
}

void CheckRoomFor(Services& services, const std::string& uid, const std::string& address,
                  bool newcomer) {
  const std::string network = AddressBlocks::Of(address).network;
  size_t waiting = 0, fromThem = 0, fromNewcomers = 0, fromTheirNetwork = 0;
  for (const auto& [id, message] : services.database.At(kContactMessages).items()) {
    if (message.contains("Answer")) continue;
    ++waiting;
    fromThem += Text(message, "UserId") == uid;
    if (!newcomer || !Flag(message, "Newcomer")) continue;
    ++fromNewcomers;
    fromTheirNetwork += AddressBlocks::Of(Text(message, "Address")).network == network;
  }
  if (fromThem >= kMostWaitingPerPlayer) {
    throw Refusal(kTooLarge, "your earlier messages still wait for an answer");
  }
  if (waiting >= kMostWaiting || fromNewcomers >= kMostWaitingFromNewcomers ||
      fromTheirNetwork >= kMostWaitingFromNewcomersOfANetwork) {
    throw Refusal(kTooLarge, "too many messages wait for an answer");
  }
}

// The form's fields: "token" the sender's, p0 the kind of message, p1 the sender's name, p2 the
// address to answer, p3 the message. The user id is the token's, whatever p4 says.
Json KeepContactMessage(Services& services, const Fields& form, const std::string& address) {
  const std::string uid = services.accounts.Caller(form.Get("token"));
  const bool newcomer = services.accounts.IsNewcomer(uid);
  Json message = {{"Type", Field(form, "p0", kLongestName)},
                  {"Name", Field(form, "p1", kLongestName)},
                  {"Email", Field(form, "p2", kLongestEmail)},
                  {"Message", Field(form, "p3", kLongestMessage, TextForm::Lines)},
                  {"UserId", uid},
                  {"Address", address},
                  {"Time", services.Now()}};
  if (newcomer) message["Newcomer"] = true;
  if (message["Message"].get<std::string>().empty() ||
      message["Email"].get<std::string>().empty()) {
    throw Refusal(kBadRequest, "a message needs its text and an address to answer");
  }
  CheckRoomFor(services, uid, address, newcomer);
  std::string time = std::to_string(services.Now());
  time.insert(0, time.size() < 13 ? 13 - time.size() : 0, '0');
  const std::string id = time + "-" + RandomHex().substr(0, 6);
  services.database.Set(Path(kContactMessages) / id, message);
  return {{"Id", id}};
}

void AddContactCommands(Services& services) {
  services.admin.Add("contact-list",
                     [&services](const Admin::Arguments&) { return ListWaiting(services); });
  services.admin.Add("contact-answer ID TEXT", std::bind_front(Answer, std::ref(services)));
}

}  // namespace server
