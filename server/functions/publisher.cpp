#include "server/functions/publisher.h"

#include <algorithm>

#include "server/base/refusal.h"
#include "server/base/secrets.h"
#include "server/base/text.h"
#include "server/functions/boxes.h"
#include "server/functions/functions.h"
#include "server/functions/inventory.h"
#include "server/functions/player.h"
#include "server/services.h"

namespace server {
namespace {

constexpr int kNotRedeemed = 216;
constexpr int kTakenElsewhere = 217;
constexpr size_t kMostItems = 50;
constexpr size_t kLongestId = 64;
constexpr auto kReason = "SorvanePlus_Redeem";

// "Private/Publisher/Perks/<id>": {Owner, Code, Name, RedeemedAt, GrantedTo}; each user's ids are
// listed under "Holdings/<digest of the login>".
Path Perk(const std::string& id) { return Path("Private/Publisher/Perks") / id; }
Path Holdings(const std::string& login) {
  return Path("Private/Publisher/Holdings") / Sha256Hex(login);
}

bool IsPlainId(const std::string& id) {
  return !id.empty() && id.size() <= kLongestId && std::all_of(id.begin(), id.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
  });
}

std::vector<std::string> HeldIds(const Database& database, const std::string& login) {
  std::vector<std::string> ids;
  const Json& held = database.At(Holdings(login));
  if (held.is_object()) {
    for (const auto& [id, unused] : held.items()) ids.push_back(id);
  }
  return ids;
}

// The ids that the client says it redeemed, at most a bounded number, each a plain id.
std::vector<std::string> BroughtIds(const Call& call) {
  Json record;
  try {
    record = ParseJson(call.form.Get("redeemedItems"));
  } catch (const std::exception&) {
    throw Refusal(kBadRequest, "redeemedItems is not JSON");
  }
  const Json& items = Child(record, "RedeemedItems");
  if (!items.is_array() || items.empty() || items.size() > kMostItems) {
    throw Refusal(kBadRequest, "redeemedItems lists no items, or too many");
  }
  std::vector<std::string> ids;
  for (const Json& item : items) {
    const std::string id = Text(item, "BundleId");
    if (!IsPlainId(id)) throw Refusal(kBadRequest, "an item id is malformed");
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  }
  return ids;
}

// Grants what the catalogue's entry for each perk holds, to the player linked with the account
// that owns it. The perk's code is the one the publisher recorded, never the client's. A perk that
// this player was already granted passes, so that a retry after a lost reply grants nothing twice
// and still succeeds.
Json RedeemSorvanePlusItems(const Call& call) {
  Player player = call.Caller();
  Database& database = call.services.database;
  const Json& catalogue = Child(database.At("GameData"), "SorvanePlusItems");
  RewardList rewards;
  for (const std::string& id : BroughtIds(call)) {
    const Json perk = database.At(Perk(id));
    if (!perk.is_object() || Integer(perk, "RedeemedAt") == 0) {
      throw Refusal(kNotRedeemed, "the item is not redeemed at the publisher");
    }
    const std::string grantee = Text(perk, "GrantedTo");
    if (grantee == call.uid) continue;
    if (!grantee.empty()) throw Refusal(kTakenElsewhere, "the item was granted to another player");
    // Only to the player whom the perk's owner linked at the publisher.
    const Json& owner = database.At(Path("Private/Publisher/Users") / Text(perk, "Owner"));
    if (Text(owner, "game_player_id") != call.uid) {
      throw Refusal(kTakenElsewhere, "the item belongs to another player's account");
    }
    const Json& entry =
        catalogue.is_array() ? FindBy(catalogue, "Id", Text(perk, "Code")) : catalogue;
    for (const Json& reward : Child(entry, "BundleContents")) {
      rewards.Add(RequiredText(reward, "Id"), Integer(reward, "Amount"));
    }
    database.Set(Perk(id) / "GrantedTo", call.uid);
  }
  if (!rewards.empty()) player.Grant(rewards, kReason);
  return {{"NewPlayerStats", player.Stats()},
          {"NewUserInventory", Inventory(call.services, player).All()}};
}

}  // namespace

Json PublisherInventory(const Database& database, const std::string& login) {
  Json items = Json::array();
  for (const std::string& id : HeldIds(database, login)) {
    const Json& perk = database.At(Perk(id));
    if (Integer(perk, "RedeemedAt") != 0) continue;
    items.push_back({{"id", id}, {"name", Text(perk, "Name")}, {"code_value", Text(perk, "Code")}});
  }
  return {{"items", items}};
}

Json RedeemPublisherInventory(Database& database, const std::string& login, std::int64_t now) {
  Json redeemed = Json::array();
  for (const std::string& id : HeldIds(database, login)) {
    if (Integer(database.At(Perk(id)), "RedeemedAt") != 0) continue;
    database.Set(Perk(id) / "RedeemedAt", now);
    redeemed.push_back(id);
  }
  return {{"redeemed", redeemed}};
}

std::string GivePublisherPerk(Database& database, const std::string& login, const std::string& code,
                              const std::string& name) {
  const std::string id = RandomHex(12);
  database.Set(Perk(id), {{"Owner", Sha256Hex(login)}, {"Code", code}, {"Name", name}});
  database.Set(Holdings(login) / id, true);
  return id;
}

void AddPublisherFunctions(Services& services) {
  services.functions.Add("RedeemSorvanePlusItems", RedeemSorvanePlusItems);
  services.admin.Add("perk LOGIN CODE [NAME]", [&services](const Admin::Arguments& arguments) {
    std::string id;
    services.database.Transact([&] {
      id = GivePublisherPerk(services.database, LowerCase(arguments[0]), arguments[1],
                             arguments.size() > 2 ? arguments[2] : arguments[1]);
    });
    return id;
  });
}

}  // namespace server
