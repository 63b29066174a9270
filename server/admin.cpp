/*
 * Carries the operator's commands from a second process into the running server. `RemoteAdmin`
 * posts its words as form fields, with the secret it reads from the data folder; the route
 * compares that secret, turns the fields back into a word list and hands it to `Admin::Run`, which
 * looks up the first word and calls the command. The answer travels back as the response body. The
 * data folder is the only thing both sides share beforehand.
 */
#include "server/admin.h"

#include "server/base/files.h"
#include "server/base/refusal.h"
#include "server/base/secrets.h"
#include "server/base/text.h"
#include "server/net/fetch.h"
#include "server/services.h"

namespace server {
namespace {

// Whoever can read this file in the data folder may give commands.
constexpr const char* kSecretFile = "admin.secret";

// Each call draws a new secret and overwrites the file, so one read earlier no longer matches. The
// handler keeps its own copy, because the local one is gone when requests arrive.
void AddRoute(Services& services) {
  const std::string secret = RandomHex();
  WriteFile(services.options.dataFolder / kSecretFile, secret);
  services.router.Add("admin", [&services, secret](const Request& request) {
    if (!SameSecret(request.BearerToken(), secret)) throw Refusal(kUnauthorised, "wrong secret");
    Admin::Arguments line;
    // The fields' names are ignored: only the words and their order make up the command line.
    for (const auto& [name, word] : Fields::FromForm(request.body)) line.push_back(word);
    return Response{200, services.admin.Run(line), {}, {}};
  });
}

}  // namespace

// The text before the first space becomes the key, or the whole usage when it has no space. Adding
// a name again replaces its command.
void Admin::Add(const std::string& usage, Command command) {
  commands_[usage.substr(0, usage.find(' '))] = {usage, std::move(command)};
}

std::string Admin::Run(const Arguments& line) const {
  if (line == Arguments{"help"}) return Help();
  // An empty line has no front to look up, so it is treated like an unknown command.
  const auto found = line.empty() ? commands_.end() : commands_.find(line.front());
  if (found == commands_.end()) throw Refusal(kBadRequest, "the commands are:\n" + Help());

  const auto& [usage, command] = found->second;
  const size_t most = Split(usage, ' ').size();
  // Both bounds count the command's name, as `line` does. "ban ID [MINUTES]" splits into 3 words
  // with one bracket, so 2 or 3 words fit. This check is what lets the commands index their
  // arguments without looking at the size.
  const size_t fewest = most - std::count(usage.begin(), usage.end(), '[');
  if (line.size() < fewest || line.size() > most) throw Refusal(kBadRequest, "usage: " + usage);
  return command({line.begin() + 1, line.end()});
}

std::string Admin::Help() const {
  std::vector<std::string> usages;
  for (const auto& [name, entry] : commands_) usages.push_back(entry.usage);
  return Join(usages, '\n');
}

void AddAdmin(Services& services) {
  AddRoute(services);
  services.admin.Add("get PATH", [&services](const Admin::Arguments& arguments) {
    return services.database.At(arguments[0]).dump();
  });
  // The JSON has to arrive as a single word, since exactly three words fit this usage.
  services.admin.Add("set PATH JSON", [&services](const Admin::Arguments& arguments) {
    services.database.Set(arguments[0], ParseJson(arguments[1]));
    return "ok";
  });
  services.admin.Add("remove PATH", [&services](const Admin::Arguments& arguments) {
    services.database.Set(arguments[0], nullptr);
    return "ok";
  });
  services.admin.Add("fail-writes PERCENT SEED", [&services](const Admin::Arguments& arguments) {
    services.failingWrites.Set(int(ToInteger(arguments[0], 0, 100)),
                               ToInteger(arguments[1], 0, INT64_MAX));
    return "ok";
  });
  services.admin.Add("drop UID", [&services](const Admin::Arguments& arguments) {
    return std::to_string(services.network.Cut(arguments[0]));
  });
  services.admin.Add("listeners UID", [&services](const Admin::Arguments& arguments) {
    return std::to_string(services.network.Listeners(arguments[0]));
  });
}

std::string RemoteAdmin(const std::filesystem::path& dataFolder,
                        const std::vector<std::string>& arguments) {
  Fields words;
  for (const std::string& word : arguments) words.emplace_back("word", word);
  Response response;
  try {
    // A missing file makes `value()` throw, so it ends in the same message as a failed fetch.
    response = Fetch(ReadFile(dataFolder / kAddressFile).value(), "POST", "/admin", words.ToForm(),
                     {{"Authorization", "Bearer " + ReadFile(dataFolder / kSecretFile).value()}});
  } catch (const std::exception&) {
    throw std::runtime_error("no server is running on " + dataFolder.string());
  }
  // Outside the `try`, so that the server's own refusal reaches the operator instead of "no server
  // is running".
  if (response.status != 200) throw std::runtime_error(Text(ParseJson(response.body), "error"));
  return response.body;
}

}  // namespace server
