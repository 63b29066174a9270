#include "server/database/gate.h"

#include <map>
#include <set>

#include "server/base/refusal.h"
#include "server/base/secrets.h"
#include "server/database/access_rules.h"
#include "server/database/inboxes.h"
#include "server/database/tree.h"
#include "server/functions/profiles.h"
#include "server/services.h"

namespace server {
namespace {

// What may be kept at one key below a top-level location, such as "Users-V2/<uid>", whoever wrote
// it. A whole profile is a few kilobytes; a handshake of two players holds one invitation.
constexpr size_t kQuotaPerKey = 1 << 20;
constexpr size_t kQuotaPerHandshake = 4 << 10;

struct Quota {
  Path key;
  size_t bytes;
};

// The players' own nodes below "Private" and the handshakes lie a level deeper than the rest.
Quota QuotaOf(const Path& path) {
  const bool handshake = path.Depth() > 2 && path[0] == "Game-Invites" && path[1] == "Competitive";
  const bool own = handshake || (path.Depth() > 2 && path[0] == "Private" && path[1] == "Players");
  Path key;
  for (size_t i = 0; i < std::min<size_t>(own ? 3 : 2, path.Depth()); ++i) key = key / path[i];
  return {key, handshake ? kQuotaPerHandshake : kQuotaPerKey};
}

// About the size of the value's JSON text, found without writing it.
size_t SizeOf(const Json& value) {
  if (value.is_string()) return value.get_ref<const std::string&>().size() + 2;
  if (!value.is_structured()) return 8;
  size_t size = 2;
  for (const auto& child : value.items()) {
    size += SizeOf(child.value()) + (value.is_object() ? child.key().size() + 4 : 1);
  }
  return size;
}

struct Removals {
  std::map<std::string, std::vector<std::string>> byParent;
  std::vector<const Write*> rest;  // In their order.
};

// The removals that no other write reaches above or below, by their parent, since they may go
// before the others and, taken out of a parent together, cost what its members do. Taking out
// members one at a time cost every member after each.
Removals RemovalsApart(const Writes& writes) {
  std::multiset<std::string> paths;
  for (const Write& write : writes) paths.insert(write.path.Text() + "/");
  const auto alone = [&](const Path& path) {
    const std::string text = path.Text() + "/";
    if (paths.contains("/")) return false;
    for (size_t end = text.find('/'); end + 1 < text.size(); end = text.find('/', end + 1)) {
      if (paths.contains(text.substr(0, end + 1))) return false;
    }
    const auto found = paths.lower_bound(text);
    return std::next(found) == paths.end() || !std::next(found)->starts_with(text);
  };
  Removals removals;
  for (const Write& write : writes) {
    const Path& path = write.path;
    if (path.Depth() > 0 && tree::Normalised(write.value).is_null() && alone(path)) {
      Path parent;
      for (size_t key = 0; key + 1 < path.Depth(); ++key) parent = parent / path[key];
      removals.byParent[parent.Text()].push_back(path[path.Depth() - 1]);
    } else {
      removals.rest.push_back(&write);
    }
  }
  return removals;
}

}  // namespace

Writes UpdateOf(const Path& parent, const Json& children) {
  if (!children.is_object()) throw Refusal(kBadRequest, "an update must be an object");
  Writes writes;
  for (const auto& child : children.items())
    writes.push_back({parent + child.key(), child.value()});
  return writes;
}

std::string ETagOf(const Json& value) { return Sha256Hex(value.dump()); }

bool Gate::MayRead(const Path& path) const {
  return server::MayRead(services_.database, uid_, path);
}

void Gate::RequireReadable(const Path& path) const {
  if (!MayRead(path)) Deny(uid_);
}

Json Gate::Read(const Query& query) const {
  RequireReadable(query.path);
  const Json* value = &services_.database.At(query.path);
  Json view;
  if (IsAnothersInbox(uid_, query.path)) value = &(view = SendersView(uid_, *value));
  return Evaluate(*value, query);
}

std::string Gate::ReadText(const Query& query) const {
  RequireReadable(query.path);
  const Json& value = services_.database.At(query.path);
  if (query.Selects() || IsAnothersInbox(uid_, query.path)) return Read(query).dump();
  return tree::VisibleText(value);
}

Writes Gate::Checked(const Writes& writes) const {
  // A socket outlives its token, and must not bring a deleted player's nodes back.
  if (!uid_.empty() && !services_.accounts.Exists(uid_)) Deny(uid_);
  Writes checked = writes;
  for (Write& write : checked) {
    if (IsAnothersInbox(uid_, write.path)) {
      std::optional<Json> inbox =
          SendersEdit(uid_, services_.database.At(write.path), tree::Normalised(write.value));
      if (!inbox) Deny(uid_);
      write.value = std::move(*inbox);
    }
    if (!MayWrite(services_.database, uid_, write.path, tree::Normalised(write.value)) &&
        !(services_.options.developer && MayWriteAsDeveloper(uid_, write.path))) {
      Deny(uid_);
    }
  }
  return checked;
}

void Gate::RequireWritable(const Writes& writes) const { Checked(writes); }

void Gate::Apply(const Writes& writes, const std::string& ifMatch) const {
  const Writes checked = Checked(writes);
  if (!ifMatch.empty() && !writes.empty() && ETagOf(Read({writes.front().path, {}})) != ifMatch) {
    throw Refusal(kPreconditionFailed, kChangedMeanwhile);
  }
  if (services_.failingWrites.Strikes()) throw Refusal(kUnavailable, "failing on purpose");
  services_.database.Transact([&] {
    const Removals removals = RemovalsApart(checked);
    for (const auto& [parent, keys] : removals.byParent) {
      services_.database.RemoveMembers(parent, keys);
    }
    // Children of one parent in a row are put together.
    for (auto write = removals.rest.begin(); write != removals.rest.end();) {
      const Path& path = (*write)->path;
      if (path == PlayerNode(uid_)) {
        CreateProfile(services_, uid_, (*write)->value);
        ++write;
        continue;
      }
      const Path parent = path.Parent();
      std::vector<std::pair<std::string, Json>> members;
      for (; write != removals.rest.end() && (*write)->path.Depth() == path.Depth() &&
             (*write)->path.Parent() == parent && (*write)->path != PlayerNode(uid_);
           ++write) {
        members.emplace_back((*write)->path[path.Depth() - 1], (*write)->value);
      }
      if (path.Depth() == 0) {
        services_.database.Set(path, std::move(members[0].second));
        continue;
      }
      services_.database.SetMembers(parent, std::move(members));
    }
    std::vector<Path> written;
    for (const Write& write : checked) written.push_back(write.path);
    RequireWithinQuotas(services_.database, written);
  });
}

void RequireWithinQuotas(const Database& database, const std::vector<Path>& written) {
  std::vector<Path> checked;
  for (const Path& path : written) {
    const Quota quota = QuotaOf(path);
    if (std::ranges::find(checked, quota.key) != checked.end()) continue;
    checked.push_back(quota.key);
    if (SizeOf(database.At(quota.key)) > quota.bytes) {
      throw Refusal(kTooLarge, "the data kept at " + quota.key.Text() + " would pass its quota");
    }
  }
}

}  // namespace server
