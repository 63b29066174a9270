#pragma once

#include <utility>
#include <vector>

#include "server/base/json.h"
#include "server/database/path.h"

// The database's rules for values, as pure functions over one JSON tree.
namespace server::tree {

// The member that orders an object among its siblings.
inline constexpr const char* kPriority = ".priority";

// The form in which a value is stored: no nulls or empty containers, except as holes inside an
// array. Refuses invalid keys.
Json Normalised(Json value);

// Null when there is nothing at the location.
const Json& At(const Json& root, const Path& path);

// Stores a normalised value. Null removes the location, and every parent that this leaves empty.
void Put(Json& root, const Path& path, Json value);

// Puts each normalised value, none of them null, at its key in the object at `parent`, which
// exists, in one pass.
void PutMembers(Json& root, const Path& parent, std::vector<std::pair<std::string, Json>> members);

// Removes the members of the object at `parent` that `dropped` marks by their place, in one pass,
// and every parent that this leaves empty.
void RemoveMembers(Json& root, const Path& parent, const std::vector<bool>& dropped);

// The value as clients see it, without priorities.
Json Visible(Json value);
// The same as text, which a value that holds no priorities is written as without a copy.
std::string VisibleText(const Json& value);

}  // namespace server::tree
