#pragma once

#include <map>

#include "server/base/fault_share.h"
#include "server/net/http.h"

namespace server {

class Player;
struct Services;

// One call of a cloud function.
struct Call {
  // The caller's profile. Refuses the call when there is none yet.
  Player Caller() const;

  Services& services;
  std::string uid;  // From the token, never from a field.
  Fields form;
  // A function that answers a repeat with its first body says so with another status.
  mutable int status = 200;
  // Where the call came from, for the limits that hold for a crowd.
  std::string address = {};
};

// The cloud functions. Each runs as one transaction and returns its reply's body, sent with status
// 200. A business outcome is a Refusal with a status from 201 up, and changes nothing.
class Functions {
 public:
  using Function = Json (*)(const Call&);
  enum class Token { kRequired, kNone };
  // Listeners hear of a call's changes before its reply goes, unless the caller applies a change
  // itself on the reply and would count the news of it a second time.
  enum class News { kBeforeReply, kAfterReply };

  void Add(const std::string& name, Function function, Token token = Token::kRequired,
           News news = News::kBeforeReply);

  // From now on `name` answers `response` without running; a status of 0 ends that.
  void Fail(const std::string& name, Response response);
  // From now on this percentage of all calls, picked by a generator with this seed, answer 503
  // without running; 0 ends that.
  void FailShare(int percent, std::uint64_t seed);

  Response Serve(Services& services, const Request& request);

 private:
  struct Entry {
    Function function;
    Token token;
    News news;
  };

  std::map<std::string, Entry> entries_;
  std::map<std::string, Response> failures_;
  FaultShare failing_;
};

// Whether a ban is in force on the player, or on any device that they have named as theirs.
bool IsBanned(const Services& services, const std::string& uid);

// The route, the command `fail`, and every group below.
void AddFunctions(Services& services);

void AddBanFunctions(Services& services);
void AddBoxFunctions(Services& services);
void AddBundleFunctions(Services& services);
void AddChatFunctions(Services& services);
void AddChurnFunctions(Services& services);
void AddDailyGiftFunctions(Services& services);
void AddEventFunctions(Services& services);
void AddExchangeFunctions(Services& services);
void AddFriendFunctions(Services& services);
void AddGiftFunctions(Services& services);
void AddMailFunctions(Services& services);
void AddMatchFunctions(Services& services);
void AddMiniGameFunctions(Services& services);
void AddProfileFunctions(Services& services);
void AddPublisherFunctions(Services& services);
void AddPurchaseFunctions(Services& services);
void AddRewardFunctions(Services& services);
void AddSeasonFunctions(Services& services);
void AddThreadFunctions(Services& services);
void AddShopFunctions(Services& services);
void AddSocialFunctions(Services& services);
void AddStoreFunctions(Services& services);
void AddSupportFunctions(Services& services);
void AddContactCommands(Services& services);

// Whether reports to `script` are messages of the contact form.
bool IsContactScript(const Services& services, const std::string& script);
// Keeps a contact message until the operators answer it; refuses one that is empty or too long.
Json KeepContactMessage(Services& services, const Fields& form, const std::string& address);

}  // namespace server
