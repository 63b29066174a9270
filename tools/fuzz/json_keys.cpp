// The server's JSON reader is given one object: first as many keys chosen to clash in the
// standard library's hash as the input's first byte says, in thousands, and then the input's
// lines as keys, the printable ones of their bytes, each holding its line's number. It takes what
// its bounds allow, in linear time, and the object that it gives keeps each key once, at its first
// place, with its last value, and finds each of them, before and after a few are taken out and
// one is put back.

#include <chrono>
#include <map>
#include <set>

#include "server/base/json.h"
#include "server/base/refusal.h"
#include "tests/server/clashing_keys.h"
#include "tests/server/time_limit.h"
#include "tools/fuzz/fuzz.h"

namespace server {
namespace {

using std::chrono::milliseconds;

// Reading 19,990 clashing keys took over a second with a hash that anyone could compute; reading
// as many others takes a few milliseconds.
const milliseconds kLongestRead(250 * kSanitisedSlowdown);

// The pairs as they were sent, repeats and all, and what the object should make of them.
struct Written {
  void Add(std::string key, int value) {
    text += (pairs++ ? ",\"" : "{\"") + key + "\":" + std::to_string(value);
    if (last.emplace(key, value).second) {
      order.push_back(std::move(key));
    } else {
      last[key] = value;
    }
  }

  std::string text;
  int pairs = 0;
  std::vector<std::string> order;
  std::map<std::string, int> last;
};

// The object must hold just what was written, in its order.
void RequireHolds(const Json& object, const Written& written) {
  REQUIRE(object.size() == written.order.size());
  size_t place = 0;
  for (const auto& [key, value] : object.items()) {
    REQUIRE(key == written.order[place++]);
    REQUIRE(value == written.last.at(key));
    REQUIRE(object.find(key) != object.end() && object.at(key) == value);
  }
  REQUIRE(!object.contains(std::string("\x01 written by nobody")));
}

}  // namespace
}  // namespace server

void Try(std::string_view bytes) {
  using namespace server;
  Written written;
  const size_t clashing = bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]) % 21 * 1000;
  for (size_t key = 0; key < std::min(clashing, ClashingKeyList().size()); ++key) {
    written.Add(ClashingKeyList()[key], 0);
  }
  if (!bytes.empty()) bytes.remove_prefix(1);
  for (int line = 1; !bytes.empty(); ++line) {
    const std::string_view sent = bytes.substr(0, bytes.find('\n'));
    bytes.remove_prefix(std::min(bytes.size(), sent.size() + 1));
    std::string key;
    for (const char c : sent) {
      if (c >= ' ' && c <= '~' && c != '"' && c != '\\') key += c;
    }
    written.Add(std::move(key), line);
  }
  if (written.pairs == 0) written.text = "{";
  written.text += '}';

  const auto start = std::chrono::steady_clock::now();
  Json object;
  try {
    object = ParseJson(written.text);
  } catch (const Refusal& refusal) {
    // The object itself is one of the values.
    REQUIRE(refusal.status == kTooLarge && written.pairs + 1 > int(kMostJsonValues));
    return;
  }
  REQUIRE(std::chrono::steady_clock::now() - start < kLongestRead);
  REQUIRE(written.pairs + 1 <= int(kMostJsonValues));
  RequireHolds(object, written);

  // A few keys taken out, from the front, the middle and the end, and the first of them put back.
  std::set<size_t> taken;
  const size_t count = written.order.size();
  for (const size_t place : {size_t(0), count / 2, count - 1, count / 3}) {
    if (place < count && taken.insert(place).second)
      REQUIRE(object.erase(written.order[place]) == 1);
  }
  Written kept;
  for (size_t place = 0; place < count; ++place) {
    const std::string& key = written.order[place];
    if (!taken.contains(place)) kept.Add(key, written.last.at(key));
  }
  if (count > 0) {
    object[written.order[0]] = -1;
    kept.Add(written.order[0], -1);
  }
  RequireHolds(object, kept);
}
