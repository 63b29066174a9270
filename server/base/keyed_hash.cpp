#include "server/base/keyed_hash.h"

#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace server {
namespace {

using Key = std::array<std::uint64_t, 2>;

const Key& TheKey() {
  static const Key key = [] {
    Key drawn;
    if (RAND_bytes(reinterpret_cast<unsigned char*>(drawn.data()), sizeof drawn) != 1) {
      throw std::runtime_error("no random bytes for the hash key");
    }
    return drawn;
  }();
  return key;
}

// SipHash with one compression round per word and three to finish: as strong against chosen
// texts as a keyed hash for tables needs, and a few nanoseconds for a short key.
struct Sip {
  explicit Sip(const Key& key)
      : v0(key[0] ^ 0x736f6d6570736575),
        v1(key[1] ^ 0x646f72616e646f6d),
        v2(key[0] ^ 0x6c7967656e657261),
        v3(key[1] ^ 0x7465646279746573) {}

  void Round() {
    v0 += v1;
    v1 = std::rotl(v1, 13) ^ v0;
    v0 = std::rotl(v0, 32);
    v2 += v3;
    v3 = std::rotl(v3, 16) ^ v2;
    v0 += v3;
    v3 = std::rotl(v3, 21) ^ v0;
    v2 += v1;
    v1 = std::rotl(v1, 17) ^ v2;
    v2 = std::rotl(v2, 32);
  }

  void Take(std::uint64_t word) {
    v3 ^= word;
    Round();
    v0 ^= word;
  }

  std::uint64_t v0, v1, v2, v3;
};

}  // namespace

std::uint64_t KeyedHash(std::string_view text) {
  Sip sip(TheKey());
  const size_t whole = text.size() / 8 * 8;
  for (size_t at = 0; at < whole; at += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + at, 8);
    sip.Take(word);
  }
  std::uint64_t last = std::uint64_t(text.size() & 0xFF) << 56;
  for (size_t at = whole; at < text.size(); ++at) {
    last |= std::uint64_t(static_cast<unsigned char>(text[at])) << (8 * (at - whole));
  }
  sip.Take(last);
  sip.v2 ^= 0xFF;
  for (int round = 0; round < 3; ++round) sip.Round();
  return sip.v0 ^ sip.v1 ^ sip.v2 ^ sip.v3;
}

std::vector<bool> Repeated(std::span<const std::string_view> texts) {
  constexpr std::uint32_t kFree = UINT32_MAX;
  std::vector<bool> repeated(texts.size());
  // Half empty at most, so that a look-up ends after a slot or two.
  const size_t mask = std::bit_ceil(std::max<size_t>(16, 2 * texts.size())) - 1;
  std::vector<std::uint32_t> slots(mask + 1, kFree);
  for (size_t i = 0; i < texts.size(); ++i) {
    for (size_t slot = KeyedHash(texts[i]) & mask;; slot = (slot + 1) & mask) {
      if (slots[slot] == kFree) {
        slots[slot] = std::uint32_t(i);
        break;
      }
      if (texts[slots[slot]] == texts[i]) {
        repeated[slots[slot]] = repeated[i] = true;
        break;
      }
    }
  }
  return repeated;
}

}  // namespace server
