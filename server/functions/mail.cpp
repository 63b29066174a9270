#include "server/functions/mail.h"

#include "server/base/files.h"
#include "server/base/refusal.h"
#include "server/base/secrets.h"
#include "server/base/text.h"
#include "server/functions/boxes.h"
#include "server/functions/functions.h"
#include "server/services.h"

// The system mail that the server writes into a player's node, and the notices that the operators
// publish for one player or for all. Opening a mail grants its rewards once.

namespace server {
namespace {

constexpr int kNoSuchMail = 216;
constexpr const char* kMail = "SystemMail";
constexpr const char* kReadMail = "ReadMail";
constexpr const char* kNoticesForAll = "AdminMessages";
// Older than every build that can read a notice, and newer than any to come.
constexpr const char* kFirstVersion = "0.0";
constexpr const char* kLastVersion = "9999.0";
// What an operator may put into one mail.
constexpr size_t kMostRewards = 10;
constexpr size_t kLongestText = 4000;

std::string NewId(Services& services) {
  return std::to_string(services.Now()) + "-" + RandomHex().substr(0, 6);
}

// Grants the mail's rewards the first time that it is opened; later openings grant nothing.
Json MarkSystemMailAsRead(const Call& call) {
  Player player = call.Caller();
  const std::string id = call.form.Required("mail_id");
  Path::RequireValidKey(id);
  const Json mail = player.Get(Path(kMail) / id);
  if (!mail.is_object()) throw Refusal(kNoSuchMail, "no such mail");
  if (player.Private(Path(kReadMail) / id) == true) return {};
  player.SetPrivate(Path(kReadMail) / id, true);

  RewardList rewards;
  for (const Json& reward : Child(mail, "rewards")) {
    rewards.Add(Text(reward, "Id"), Integer(reward, "Amount"));
  }
  if (rewards.empty()) return {};
  return player.Grant(rewards, "system_mail");
}

std::string Bounded(const std::string& text) {
  if (text.empty() || text.size() > kLongestText) {
    throw Refusal(kBadRequest, "a text is empty or longer than " + std::to_string(kLongestText));
  }
  return text;
}

// `[{"Id": "Coins", "Amount": 500}]`: ids and amounts that the grant understands.
Json Rewards(const std::string& text) {
  const Json rewards = text.empty() ? Json::array() : ParseJson(text);
  if (!rewards.is_array() || rewards.size() > kMostRewards) {
    throw Refusal(kBadRequest, "the rewards are a list of at most 10 {Id, Amount}");
  }
  Json checked = Json::array();
  for (const Json& reward : rewards) {
    const std::string id = Text(reward, "Id");
    const std::int64_t amount = Integer(reward, "Amount");
    if (id.empty() || amount == 0) throw Refusal(kBadRequest, "a reward needs an Id and an Amount");
    checked.push_back({{"Amount", amount}, {"Id", id}});
  }
  return checked;
}

std::string Mail(Services& services, const Admin::Arguments& arguments) {
  const std::string& uid = arguments[0];
  if (!Player::Exists(services, uid)) throw Refusal(kNotFound, "no such player");
  Json mail = {{"subject", Bounded(arguments[1])},
               {"body", Bounded(arguments[2])},
               {"timestamp", {{"value", services.Now()}}}};
  if (arguments.size() > 3) mail["rewards"] = Rewards(arguments[3]);
  const std::string id = NewId(services);
  services.database.Transact([&] { Player(services, uid).Set(Path(kMail) / id, mail); });
  return id;
}

// A notice's six values: title, message, coins, gift, and the range of app versions it is for.
std::string Notice(Services& services, const Admin::Arguments& arguments) {
  const std::string& whom = arguments[0];
  const Path place = whom == "all" ? Path(kNoticesForAll) : PlayerNode(whom) / kNoticesForAll;
  if (whom != "all" && !Player::Exists(services, whom)) throw Refusal(kNotFound, "no such player");
  const std::string title = Bounded(arguments[1]);
  const Json notice = {title,
                       arguments.size() > 2 ? Bounded(arguments[2]) : title,
                       "0",
                       "",
                       arguments.size() > 3 ? arguments[3] : kFirstVersion,
                       arguments.size() > 4 ? arguments[4] : kLastVersion};
  const std::string id = NewId(services);
  services.database.Transact([&] { services.database.Set(place / id, notice); });
  return id;
}

}  // namespace

void SendWelcomeMail(Services& services, const std::string& uid) {
  const auto text = ReadFile(services.options.contentFolder / "seed/mail/welcome.json");
  if (!text) return;
  Player player(services, uid);
  const bool arabic = Integer(player.MiniProfile(), "SelectedLanguage") == 1;
  const char* language = arabic ? "ar" : "en";
  const Json letters = ParseJson(*text);
  for (const auto& [id, letter] : letters.items()) {
    Json mail = {{"subject", Text(Child(letter, "subject"), language)},
                 {"body", Text(Child(letter, "body"), language)},
                 {"timestamp", {{"value", services.Now()}}}};
    if (letter.contains("rewards")) mail["rewards"] = Child(letter, "rewards");
    player.Set(Path(kMail) / id, mail);
  }
}

void AddMailFunctions(Services& services) {
  services.functions.Add("MarkSystemMailAsRead", MarkSystemMailAsRead);
  services.admin.Add("mail UID SUBJECT BODY [REWARDS]", std::bind_front(Mail, std::ref(services)));
  services.admin.Add("notice UID|all TITLE [MESSAGE] [MIN_VERSION] [MAX_VERSION]",
                     std::bind_front(Notice, std::ref(services)));
}

}  // namespace server
