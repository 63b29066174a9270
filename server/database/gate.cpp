#include "server/database/gate.h"

#include <algorithm>
#include <functional>
#include <map>

#include "server/base/keyed_hash.h"
#include "server/base/refusal.h"
#include "server/base/secrets.h"
#include "server/database/access_rules.h"
#include "server/database/inboxes.h"
#include "server/database/tree.h"
#include "server/functions/functions.h"
#include "server/functions/profiles.h"
#include "server/services.h"

namespace server {
namespace {

// What may be kept at one key below a top-level location, such as "Users-V2/<uid>", whoever wrote
// it. A whole profile is a few kilobytes; a handshake of two players holds one invitation.
constexpr size_t kQuotaPerKey = 1 << 20;
constexpr int kTooManyRequests = 429;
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
  std::vector<Write*> rest;  // In their order.
};

// Where the writes lie, by parent: the keys of the children that are written, and of those with a
// write below them. Siblings in a row, as a write of many members has them, share one look-up.
class Reached {
 public:
  explicit Reached(const Writes& writes) : parentOf_(writes.size()) {
    for (size_t i = 0; i < writes.size(); ++i) {
      const Path& path = writes[i].path;
      if (path.Depth() == 0) {
        root_ = true;
        continue;
      }
      if (i == 0 || !path.IsSiblingOf(writes[i - 1].path)) {
        parents_.push_back(path.Parent().Text());
        // Every location from the parent up has a write below it.
        for (std::string_view above = parents_.back(); !above.empty();) {
          const size_t slash = above.rfind('/');
          const std::string_view parent = slash == above.npos ? "" : above.substr(0, slash);
          if (!byParent_[std::string(parent)]
                   .below.insert(std::string(above.substr(slash + 1)))
                   .second) {
            break;
          }
          above = parent;
        }
      }
      parentOf_[i] = &byParent_[parents_.back()];
      ++parentOf_[i]->written[path[path.Depth() - 1]];
    }
    for (auto& [parent, children] : byParent_) {
      for (std::string_view at = parent; !at.empty() && !children.aboveWritten;) {
        const size_t slash = at.rfind('/');
        const std::string_view up = slash == at.npos ? "" : at.substr(0, slash);
        const auto found = byParent_.find(std::string(up));
        children.aboveWritten = found != byParent_.end() &&
                                found->second.written.contains(std::string(at.substr(slash + 1)));
        at = up;
      }
    }
  }

  // Whether no other write lies at, above or below that of `writes[i]`, which is no root.
  bool Alone(const Writes& writes, size_t i) const {
    const Path& path = writes[i].path;
    const Children& siblings = *parentOf_[i];
    const std::string& key = path[path.Depth() - 1];
    return !root_ && !siblings.aboveWritten && siblings.written.at(key) == 1 &&
           !siblings.below.contains(key);
  }

 private:
  struct Children {
    KeyedTextMap<int> written;
    KeyedTextSet below;
    bool aboveWritten = false;  // At the parent or above it.
  };

  bool root_ = false;
  std::vector<std::string> parents_;
  KeyedTextMap<Children> byParent_;
  std::vector<Children*> parentOf_;
};

bool IsRemoval(const Json& value) {
  return value.is_structured() ? tree::Normalised(value).is_null() : value.is_null();
}

// The removals that no other write reaches above or below, by their parent, since they may go
// before the others and, taken out of a parent together, cost what its members do. Taking out
// members one at a time cost every member after each.
Removals RemovalsApart(Writes& writes) {
  Removals removals;
  // Children of one parent, as a write of many members has them, reach no other write but one of
  // the same key: counting their keys is all it takes, where finding every parent of each cost a
  // tenth of such a write.
  const bool siblings = !writes.empty() && writes[0].path.Depth() > 0 &&
                        std::ranges::all_of(writes, [&](const Write& write) {
                          return write.path.IsSiblingOf(writes[0].path);
                        });
  if (siblings) {
    std::vector<std::string_view> named;
    named.reserve(writes.size());
    for (const Write& write : writes) named.push_back(write.path[write.path.Depth() - 1]);
    const std::vector<bool> repeated = Repeated(named);
    const std::string parent = writes[0].path.Parent().Text();
    std::vector<std::string>* keys = nullptr;
    for (size_t i = 0; i < writes.size(); ++i) {
      Write& write = writes[i];
      const std::string& key = write.path[write.path.Depth() - 1];
      if (!repeated[i] && IsRemoval(write.value)) {
        if (!keys) keys = &removals.byParent[parent];
        keys->push_back(key);
      } else {
        removals.rest.push_back(&write);
      }
    }
    return removals;
  }
  const Reached reached(writes);
  std::string parent;
  const Path* parentOf = nullptr;  // A removal whose parent `parent` is.
  for (size_t i = 0; i < writes.size(); ++i) {
    const Path& path = writes[i].path;
    if (path.Depth() > 0 && IsRemoval(writes[i].value) && reached.Alone(writes, i)) {
      if (!parentOf || !path.IsSiblingOf(*parentOf)) {
        parent = path.Parent().Text();
        parentOf = &path;
      }
      removals.byParent[parent].push_back(path[path.Depth() - 1]);
    } else {
      removals.rest.push_back(&writes[i]);
    }
  }
  return removals;
}

template <class Locations, class Projection>
std::vector<Quota> QuotasOf(const Locations& written, Projection pathOf) {
  std::vector<Quota> quotas;
  const Path* last = nullptr;
  for (const auto& location : written) {
    const Path& path = std::invoke(pathOf, location);
    // A quota's key is made of the first three keys of a location at most, which siblings that
    // lie deeper share.
    if (last && path.Depth() > 3 && path.IsSiblingOf(*last)) continue;
    last = &path;
    Quota quota = QuotaOf(path);
    if (std::ranges::find(quotas, quota.key, &Quota::key) == quotas.end()) {
      quotas.push_back(std::move(quota));
    }
  }
  return quotas;
}

void RequireWithin(const Database& database, const std::vector<Quota>& quotas) {
  for (const Quota& quota : quotas) {
    if (SizeOf(database.At(quota.key)) > quota.bytes) {
      throw Refusal(kTooLarge, "the data kept at " + quota.key.Text() + " would pass its quota");
    }
  }
}

}  // namespace

Writes UpdateOf(const Path& parent, Json children) {
  if (!children.is_object()) throw Refusal(kBadRequest, "an update must be an object");
  Writes writes;
  writes.reserve(children.size());
  for (auto& child : children.items()) {
    const std::string& key = child.key();
    // A key may name a location further down.
    Path path = key.empty() || key.find('/') != std::string::npos ? parent + key : parent / key;
    writes.push_back({std::move(path), std::move(child.value())});
  }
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

// The rules are found once for each run of children of one parent.
void Gate::Check(Writes& writes) const {
  // A socket outlives its token, and must not bring a deleted player's nodes back.
  if (!uid_.empty() && !services_.accounts.Exists(uid_)) Deny(uid_);
  // A ban holds on every way in, not only for the functions and the rooms.
  if (IsBanned(services_, uid_)) Deny(uid_);
  std::optional<ChildRights> rights;
  const Path* rightsOf = nullptr;  // A write whose parent `rights` are for.
  for (Write& write : writes) {
    const Path& path = write.path;
    if (path.Depth() == 0) Deny(uid_);
    if (IsAnothersInbox(uid_, path)) {
      const Json& before = services_.database.At(path);
      std::optional<Json> inbox = SendersEdit(uid_, before, tree::Normalised(write.value));
      if (!inbox) Deny(uid_);
      if (AddsInvitations(uid_, before, *inbox) &&
          !services_.throttles.invitationsSent.Take(uid_, services_.Now())) {
        throw Refusal(kTooManyRequests, "too many invitations; wait a few seconds");
      }
      write.value = std::move(*inbox);
    }
    if (!rightsOf || !path.IsSiblingOf(*rightsOf)) {
      rights.emplace(services_.database, uid_, path.Parent());
      rightsOf = &path;
    }
    // Only a list or an object may hold what a store leaves out.
    const Json& value = write.value;
    if (!rights->MayWrite(path[path.Depth() - 1],
                          value.is_structured() ? tree::Normalised(value) : value) &&
        !(services_.options.developer && MayWriteAsDeveloper(uid_, path))) {
      Deny(uid_);
    }
  }
}

void Gate::RequireWritable(Writes writes) const { Check(writes); }

void Gate::Apply(Writes writes, const std::string& ifMatch) const {
  Check(writes);
  if (!ifMatch.empty() && !writes.empty() && ETagOf(Read({writes.front().path, {}})) != ifMatch) {
    throw Refusal(kPreconditionFailed, kChangedMeanwhile);
  }
  if (services_.failingWrites.Strikes()) throw Refusal(kUnavailable, "failing on purpose");
  const Path own = PlayerNode(uid_);
  const std::vector<Quota> quotas = QuotasOf(writes, &Write::path);
  services_.database.Transact([&] {
    const Removals removals = RemovalsApart(writes);
    for (const auto& [parent, keys] : removals.byParent) {
      services_.database.RemoveMembers(parent, keys);
    }
    // Children of one parent in a row are put together.
    for (auto write = removals.rest.begin(); write != removals.rest.end();) {
      const Path& path = (*write)->path;
      if (path == own) {
        CreateProfile(services_, uid_, (*write)->value);
        ++write;
        continue;
      }
      if (path.Depth() == 0) {
        services_.database.Set(path, std::move((*write++)->value));
        continue;
      }
      const Path parent = path.Parent();
      const auto ofParent = [&](const Path& other) {
        return other.Depth() == parent.Depth() + 1 && parent.Covers(other) && other != own;
      };
      std::vector<std::pair<Path, Json>> children;
      for (; write != removals.rest.end() && ofParent((*write)->path); ++write) {
        children.emplace_back(std::move((*write)->path), std::move((*write)->value));
      }
      services_.database.SetMembers(parent, std::move(children));
    }
    RequireWithin(services_.database, quotas);
  });
}

void RequireWithinQuotas(const Database& database, const std::vector<Path>& written) {
  RequireWithin(database, QuotasOf(written, std::identity()));
}

}  // namespace server
