/*
 * Serves each POST to the "functions" route by running the function registered under the request's
 * path as one database transaction and wrapping its Json in a response. Failures set by the two
 * admin commands are answered first; then the token gives the caller's uid, a ban stops the call,
 * and the form is read. The same transaction checks the quotas of the player nodes that the
 * function wrote, so a breach undoes the whole call.
 */
#include "server/functions/functions.h"

#include "server/base/refusal.h"
#include "server/base/text.h"
#include "server/database/gate.h"
#include "server/functions/guilds.h"
#include "server/functions/player.h"
#include "server/services.h"

namespace server {

namespace {

// A function writes for its caller, so the players' nodes that it wrote keep to the quotas that
// the caller's own writes keep to. What the server keeps for itself has no quota.
void RequireWithinPlayersQuotas(const Services& services) {
  std::vector<Path> players;
  for (const Path& path : services.database.Written()) {
    // This also guards the reads of path[0] and path[1] below.
    if (path.Depth() < 2) continue;
    // "Private/Players/<uid>" and deeper nodes count as a player's own, while
    // "Private/GuildIndex/Public/<id>" is the server's and is passed over.
    const bool own = path[0] == "Users-V2" || path[0] == "Game-Invites" ||
                     (path[0] == "Private" && path[1] == "Players" && path.Depth() > 2);
    if (own) players.push_back(path);
  }
  RequireWithinQuotas(services.database, players);
}

}  // namespace

Player Call::Caller() const { return {services, uid}; }

void Functions::Add(const std::string& name, Function function, Token token, News news) {
  // Adding a name a second time replaces its entry.
  entries_[name] = {function, token, news};
}

void Functions::Fail(const std::string& name, Response response) {
  if (response.status == 0) {
    failures_.erase(name);
  } else {
    failures_[name] = std::move(response);
  }
}

void Functions::FailShare(int percent, std::uint64_t seed) { failing_.Set(percent, seed); }

Response Functions::Serve(Services& services, const Request& request) {
  request.RequireMethod("POST");
  const std::string name = request.Path();
  // A failure set for a name comes before the lookup, the token and the ban, so it also answers
  // for a name that has no function.
  if (const auto failure = failures_.find(name); failure != failures_.end()) return failure->second;
  if (failing_.Strikes()) {
    return {kUnavailable, Json{{"error", "failing on purpose"}}.dump(), {}, {}};
  }
  const auto entry = entries_.find(name);
  if (entry == entries_.end()) throw Refusal(kNotFound, "no such function");

  Call call{services, {}, {}};
  call.address = request.address;
  // Who calls is known before the rest of the form is read.
  if (entry->second.token == Token::kRequired) {
    // The field may be spelled "token" or "Token"; the first wins when both are filled.
    const std::string token = Fields::OneOfForm(request.body, "token");
    call.uid =
        services.accounts.Caller(token.empty() ? Fields::OneOfForm(request.body, "Token") : token);
    if (IsBanned(services, call.uid)) throw Refusal(kForbidden, "this player is banned");
  }
  call.form = Fields::FromForm(request.body);
  // Declared outside the transaction so that the hold outlasts the commit; inside the lambda it
  // would end before the reply is made.
  Database::Hold held;
  if (entry->second.news == News::kAfterReply) held = services.database.HoldNews();
  Json reply;
  services.database.Transact([&] {
    // The quota check has to follow the function, as it looks at what has been written by then,
    // and has to stay inside the transaction, where a refusal still takes those writes back.
    reply = entry->second.function(call);
    RequireWithinPlayersQuotas(services);
  });
  // The reply is on its way once this handler returns; the news follows it.
  if (held) services.network.Post([held = std::move(held)] {});
  // A function that returns {} yields null, which goes out as an empty object.
  return Response::Of(reply.is_null() ? Json::object() : reply, call.status);
}

void AddFunctions(Services& services) {
  services.router.Add("functions", [&services](const Request& request) {
    return services.functions.Serve(services, request);
  });
  services.admin.Add("fail FUNCTION STATUS [BODY]", [&services](const Admin::Arguments& arguments) {
    // "0" skips the range of 200 to 599 because Fail takes it as the end of the failure.
    const int status = arguments[1] == "0" ? 0 : ToInteger(arguments[1], 200, 599);
    const std::string body = arguments.size() > 2 ? arguments[2] : "";
    services.functions.Fail(arguments[0], {status, body, {}, {}});
    return "ok";
  });
  services.admin.Add("fail-share PERCENT SEED", [&services](const Admin::Arguments& arguments) {
    services.functions.FailShare(int(ToInteger(arguments[0], 0, 100)),
                                 ToInteger(arguments[1], 0, INT64_MAX));
    return "ok";
  });

  AddBanFunctions(services);
  AddBoxFunctions(services);
  AddChurnFunctions(services);
  AddExchangeFunctions(services);
  AddFriendFunctions(services);
  AddGiftFunctions(services);
  AddMailFunctions(services);
  AddMatchFunctions(services);
  AddProfileFunctions(services);
  AddPublisherFunctions(services);
  AddBundleFunctions(services);
  AddDailyGiftFunctions(services);
  AddEventFunctions(services);
  AddPurchaseFunctions(services);
  AddRewardFunctions(services);
  AddSeasonFunctions(services);
  AddMiniGameFunctions(services);
  AddShopFunctions(services);
  AddSocialFunctions(services);
  AddStoreFunctions(services);
  AddSupportFunctions(services);
  AddChatFunctions(services);
  AddThreadFunctions(services);
  AddGuildFunctions(services);
  AddContactCommands(services);
}

}  // namespace server
