#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

// Keys of one length that share the whole of the standard library's string hash, so that a
// table of them holds them all in one bucket whatever its size. That hash mixes the text eight
// bytes at a time, each word by a step that can be undone, and multiplies the state by an odd
// number in between, which keeps a difference in the top bit to the top bit: a word whose mix
// differs from another's only there changes the state only there, and a second such word puts it
// back. Words of the two forms in any order, with an even number of the second, so make one hash.
// The word was found by trying a few million, as anyone who knows the hash may; its partner ends
// in two letters of two bytes each, which a key may hold.
inline std::vector<std::string> KeysOfOneHash(size_t count) {
  constexpr std::uint64_t kMul = (std::uint64_t(0xc6a4a793) << 32) + 0x5bd1e995;
  constexpr std::uint64_t kTop = std::uint64_t(1) << 63;
  std::uint64_t inverse = kMul;
  for (int step = 0; step < 6; ++step) inverse *= 2 - kMul * inverse;
  const auto unshift = [](std::uint64_t v) { return v ^ (v >> 47); };
  const auto mix = [&](std::uint64_t word) { return unshift(word * kMul) * kMul; };
  const auto unmix = [&](std::uint64_t mixed) { return unshift(mixed * inverse) * inverse; };
  const std::string word = "kx1Jafl0";
  std::uint64_t bits = 0;
  for (int byte = 0; byte < 8; ++byte)
    bits |= std::uint64_t(std::uint8_t(word[byte])) << (8 * byte);
  std::string partner(8, ' ');
  const std::uint64_t partnerBits = unmix(mix(bits) ^ kTop);
  for (int byte = 0; byte < 8; ++byte) partner[byte] = char(partnerBits >> (8 * byte));
  size_t chosen = 0;
  while ((size_t(1) << chosen) < count) ++chosen;
  std::vector<std::string> keys;
  for (size_t key = 0; key < count; ++key) {
    std::string made;
    for (size_t at = 0; at < chosen; ++at) made += (key >> at) & 1 ? partner : word;
    made += std::popcount(key) % 2 ? partner : word;
    keys.push_back(std::move(made));
  }
  return keys;
}

// Keys that the standard library's string hash sends to the first few slots of any table of up to
// 65,536, and so to one crowded run of them: found by trying keys for a fraction of a second, as
// anyone who knows that hash may. As many as a JSON text may hold.
inline const std::vector<std::string>& ClashingKeyList() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> found;
    for (std::uint64_t n = 0; found.size() < 20'000; ++n) {
      std::string key = "k" + std::to_string(n);
      if ((std::hash<std::string_view>()(key) & 0xFFFF) < 256) found.push_back(std::move(key));
    }
    return found;
  }();
  return keys;
}

// An object of the first `count` of them, each holding 0.
inline std::string ClashingKeys(size_t count) {
  std::string text = "{";
  for (size_t key = 0; key < count; ++key) {
    if (key) text += ',';
    text += '"';
    text += ClashingKeyList()[key];
    text += "\":0";
  }
  return text + "}";
}

}  // namespace server
