/*
 * Builds the services of a running server and registers their handlers with the router, the
 * functions and the admin commands. The constructor first makes the fields, then tells the router
 * who pays for a request and the database when to fold, then calls the Add functions, and at the
 * end runs the steps on stored data. Handlers keep a reference to Services, so it must stay in
 * place while they can be called. A few small routes are defined here too: connectivity,
 * geolocation, currency rates and reports.
 */
#include "server/services.h"

#include "server/accounts/publisher.h"
#include "server/accounts/throttle.h"
#include "server/base/files.h"
#include "server/base/refusal.h"
#include "server/database/disconnect_writes.h"
#include "server/database/seeds.h"
#include "server/functions/functions.h"
#include "server/remote_config.h"
#include "server/rooms/lobby.h"
#include "server/rooms/rooms.h"
#include "server/voice/voice.h"

namespace server {
namespace {

void AddConnectivity(Services& services) {
  // 204 means success with no body.
  services.router.Add("connectivity", [](const Request&) { return Response{204, {}, {}, {}}; });
  services.router.Add("geolocation", [](const Request&) {
    return Response::Of({{"city", "Localhost"},
                         {"country", "Loopback"},
                         {"countryCode", "ZZ"},
                         {"lat", 0.0},
                         {"lon", 0.0},
                         {"query", "127.0.0.1"},
                         {"timezone", "UTC"}});
  });
  // How many units of each currency one dollar buys: a seeded table, read afresh on each request.
  services.router.Add("currency-rates", [&services](const Request&) {
    const auto file = ReadFile(services.options.contentFolder / "seed" / "currency_rates.json");
    // Parsing does not throw here: a broken file gives a value that is not an object, so it ends
    // in the same refusal as a missing one.
    const Json table = file ? Json::parse(*file, nullptr, false) : Json();
    if (!table.is_object()) throw Refusal(kNotFound, "no currency rates");
    return Response::Of(table);
  });
}

constexpr size_t kLargestReport = 64 << 10;
constexpr int kTooManyRequests = 429;

// Contact messages and player reports, posted to "/macros/s/<script>/exec". Reports need no
// sign-in, so what one address may send is bounded: a few at once, then one a minute.
void AddReports(Services& services) {
  // Held by the handler, so that the allowance carries over from one request to the next.
  const auto perAddress = std::make_shared<Bucket>(10, kMinuteMs);
  services.router.Add("macros", [&services, perAddress](const Request& request) {
    request.RequireMethod("POST");
    if (request.body.size() > kLargestReport) throw Refusal(kTooLarge, "the report is too long");
    // Taken before the path and the form are looked at, so malformed posts use up the allowance
    // too. A body that is too long has been refused by then and costs nothing.
    if (!perAddress->Take(request.address, services.Now())) {
      throw Refusal(kTooManyRequests, "too many reports from this address");
    }
    const auto& path = request.segments;
    // The segments start after "macros": "/macros/s/abc/exec" gives "s", "abc" and "exec", and the
    // script is "abc".
    if (path.size() != 3 || path[0] != "s" || path[2] != "exec") {
      throw Refusal(kNotFound, "no such script");
    }
    const Fields form = Fields::FromForm(request.body);
    if (form.empty()) throw Refusal(kBadRequest, "the report is empty");
    // Contact messages go their own way and are answered there; any other script's form is kept as
    // a report.
    if (IsContactScript(services, path[1])) {
      return Response::Of(KeepContactMessage(services, form, request.address));
    }
    // Each report becomes one line of the file, since dump() without an indent writes no line
    // breaks and escapes those within strings.
    Json report = {{"time", services.Now()}, {"script", path[1]}};
    for (const auto& [name, value] : form) report["fields"][name] = value;
    AppendLine(services.options.dataFolder / "reports.jsonl", report.dump());
    return Response::Of(Json::object());
  });
}

}  // namespace

// The fields are built in the order in which the header declares them, not the order of this list.
// `sql` has to come before `database` and `accounts`, and `log` before `router`. The data folder
// must exist already, which Server::Parts sees to.
Services::Services(const Options& options, Network& network)
    : options(options),
      network(network),
      sql(options.dataFolder / "server.sqlite"),
      log(options.dataFolder / "requests.log", options.now),
      database(sql),
      accounts(sql, options.now),
      storage(options.dataFolder / "storage", options.contentFolder),
      pushes(database),
      random(std::random_device()()),
      words(options.contentFolder / "ProfanityLists"),
      router(log) {
  // A token that is not a player's leaves the address to pay.
  router.FindPayersBy([this](std::string_view target, std::string_view authorization) {
    // The "auth" field of the query comes first and the Bearer header is the fallback:
    // "/x?auth=abc" gives "abc" whatever the header says.
    const size_t query = target.find('?');
    std::string token =
        query == target.npos ? std::string() : Fields::OneOfForm(target.substr(query + 1), "auth");
    if (token.empty() && authorization.starts_with("Bearer ")) {
      token = authorization.substr(std::string_view("Bearer ").size());
    }
    return accounts.CallerIfAny(token);
  });
  // Folding pays for its own turns, as a player would.
  database.FoldBetweenRequests([this](std::function<void()> step) {
    // `this->` is needed, as the constructor's parameter hides the field of the same name and is
    // not captured.
    return this->network.InTurn("#journal", std::move(step));
  });
  AddAdmin(*this);
  AddConnectivity(*this);
  AddSignIn(*this);
  AddPublisher(*this);
  AddDatabaseRest(*this);
  AddDatabaseSocket(*this);
  AddFileStorage(*this);
  AddRemoteConfig(*this);
  AddPushes(*this);
  AddFunctions(*this);
  AddReports(*this);
  // Rooms come before voice, because the door given to AddVoice asks the lobby who may hear a
  // channel. The lambda's copy keeps the lobby alive for as long as the door exists.
  const std::shared_ptr<Lobby> lobby = AddRooms(*this);
  AddVoice(*this, [lobby](const std::string& channel, const std::string& uid) {
    return lobby->MayHear(channel, uid);
  });

  // No request can come in between these steps: Server::Parts calls Listen after this constructor
  // has returned.
  StampCatalogueEdits(*this);
  PlantSeeds(*this);
  DisconnectWrites::MakeLeftovers(*this);
}

// With the ends the wrong way round it gives `lowest`, as for 5 and 3, because the distribution
// requires a range that is not reversed.
std::int64_t Services::RandomBetween(std::int64_t lowest, std::int64_t highest) {
  return std::uniform_int_distribution(lowest, std::max(lowest, highest))(random);
}

}  // namespace server
