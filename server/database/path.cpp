#include "server/database/path.h"

#include <algorithm>

#include "server/base/refusal.h"
#include "server/base/text.h"

namespace server {
namespace {

constexpr size_t kLongestKey = 768;
constexpr size_t kDeepestPath = 32;

bool IsForbidden(unsigned char c) {
  return c < ' ' || c == 0x7F || std::string_view(".#$[]/").find(c) != std::string_view::npos;
}

}  // namespace

Path::Path(std::string_view text) {
  for (const std::string& key : Split(text, '/')) Append(key);
}

void Path::RequireValidKey(std::string_view key) {
  if (key.empty() || key.size() > kLongestKey || std::any_of(key.begin(), key.end(), IsForbidden)) {
    throw Refusal(kBadRequest, "a key must be short, not empty, and without . # $ [ ] /");
  }
}

Path Path::operator/(std::string_view key) const {
  Path longer = *this;
  longer.Append(key);
  return longer;
}

Path Path::operator+(const Path& below) const {
  Path longer = *this;
  for (const std::string& key : below.keys_) longer.Append(key);
  return longer;
}

bool Path::Covers(const Path& other) const {
  return Depth() <= other.Depth() && std::equal(keys_.begin(), keys_.end(), other.keys_.begin());
}

Path Path::Below(size_t depth) const {
  Path rest;
  rest.keys_.assign(keys_.begin() + depth, keys_.end());
  return rest;
}

Path Path::Parent() const {
  Path parent;
  parent.keys_.assign(keys_.begin(), keys_.end() - (keys_.empty() ? 0 : 1));
  return parent;
}

std::string Path::Text() const { return Join(keys_, '/'); }

void Path::Append(std::string_view key) {
  RequireValidKey(key);
  if (Depth() == kDeepestPath) throw Refusal(kBadRequest, "the path is too deep");
  keys_.emplace_back(key);
}

}  // namespace server
