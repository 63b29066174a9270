/*
 * Builds, cuts and compares database locations held as lists of keys. Outside text enters through
 * Append, which checks the key and the depth and throws a Refusal, while the other methods copy
 * keys that have passed already. The operators and the cutting methods return a new path and leave
 * their operands as they were.
 */
#include "server/database/path.h"

#include <algorithm>
#include <array>

#include "server/base/refusal.h"
#include "server/base/text.h"

namespace server {
namespace {

constexpr size_t kLongestKey = 768;
constexpr size_t kDeepestPath = 32;

// Asked of every letter of every key, so looked up rather than searched for.
constexpr std::array<bool, 256> kForbidden = [] {
  std::array<bool, 256> forbidden{};
  for (int c = 0; c < ' '; ++c) forbidden[c] = true;
  // Control characters and DEL are barred along with the punctuation. Bytes from 0x80 up stay
  // allowed, so keys may hold UTF-8 text.
  for (const unsigned char c : std::string_view(".#$[]/\x7f")) forbidden[c] = true;
  return forbidden;
}();

// Takes the letter unsigned, since a negative char would index before the table.
bool IsForbidden(unsigned char c) { return kForbidden[c]; }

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
  Path longer;
  longer.keys_.reserve(keys_.size() + 1);
  longer.keys_ = keys_;
  longer.Append(key);
  return longer;
}

Path Path::operator+(const Path& below) const {
  Path longer = *this;
  for (const std::string& key : below.keys_) longer.Append(key);
  return longer;
}

bool Path::Covers(const Path& other) const {
  // The depths go first, because std::equal reads as many keys from `other` as this path has.
  // Whole keys are compared: "a/b" covers "a/b/c" but not "a/bc", and the root covers everything.
  return Depth() <= other.Depth() && std::equal(keys_.begin(), keys_.end(), other.keys_.begin());
}

bool Path::IsSiblingOf(const Path& other) const {
  // A path needs a last key to leave out, so the root has no siblings. A path counts as its own
  // sibling.
  return Depth() > 0 && Depth() == other.Depth() &&
         std::equal(keys_.begin(), keys_.end() - 1, other.keys_.begin());
}

Path Path::Below(size_t depth) const {
  Path rest;
  // `depth` must not exceed Depth(). "a/b/c" below 1 is "b/c".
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
  // Asked before adding, so the 32nd key fits and the 33rd is refused.
  if (Depth() == kDeepestPath) throw Refusal(kBadRequest, "the path is too deep");
  keys_.emplace_back(key);
}

}  // namespace server
