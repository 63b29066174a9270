/*
 * Decides whether an address may have one more of something, using levels that are brought up to
 * date only when looked at. `Take` cuts the address into a block and a network, counts the ask
 * against the network, and then needs a token from both the block and the shared pool. `Find`
 * serves both tables: block levels rise towards full, network counts sink towards zero.
 */
#include "server/base/crowd_bucket.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "server/base/keyed_hash.h"

namespace server {
namespace {

// Past this many keys still in use, a new one is not kept at all.
constexpr size_t kMostKeys = 1 << 16;

std::string Hex(const unsigned char* bytes, size_t count) {
  std::string text;
  for (size_t i = 0; i < count; ++i) {
    // Two hex digits and the terminator that `snprintf` writes.
    std::array<char, 3> pair;
    std::snprintf(pair.data(), pair.size(), "%02x", bytes[i]);
    text += pair.data();
  }
  return text;
}

AddressBlocks OfIpv4(const unsigned char* octets) {
  const auto part = [&](int i) { return std::to_string(octets[i]); };
  return {part(0) + "." + part(1) + "." + part(2), part(0) + "." + part(1)};
}

}  // namespace

AddressBlocks AddressBlocks::Of(const std::string& address) {
  std::array<unsigned char, 16> bytes{};
  if (inet_pton(AF_INET, address.c_str(), bytes.data()) == 1) return OfIpv4(bytes.data());
  if (inet_pton(AF_INET6, address.c_str(), bytes.data()) != 1) return {address, address};
  constexpr std::array<unsigned char, 12> kMappedIpv4 = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
  // An IPv4 address mapped into IPv6 must share the levels of its plain form, or one machine would
  // have two blocks.
  if (std::equal(kMappedIpv4.begin(), kMappedIpv4.end(), bytes.begin())) {
    return OfIpv4(bytes.data() + kMappedIpv4.size());
  }
  return {Hex(bytes.data(), 8) + "::/64", Hex(bytes.data(), 6) + "::/48"};
}

size_t CrowdBucket::KeyedHasher::operator()(const std::string& text) const {
  return KeyedHash(text);
}

CrowdBucket::Level* CrowdBucket::Find(Levels& levels, const std::string& key, double fresh,
                                      double perMs, std::int64_t now) {
  // A bucket fills up to `fresh`; a count drains down to it.
  const auto current = [&](const Level& kept) {
    // With `fresh` 0 and `perMs` -0.1, a count of 30 looked at 200 ms later is 10, and after 300
    // ms or more it is 0.
    const double moved = kept.tokens + double(now - kept.at) * perMs;
    return perMs > 0 ? std::min(fresh, moved) : std::max(fresh, moved);
  };
  auto& keys = levels.keys;
  if (const auto found = keys.find(key); found != keys.end()) {
    found->second = {current(found->second), now};
    return &found->second;
  }
  if (keys.size() >= levels.pruneAt) {
    // Clamping makes a settled level exactly equal to `fresh`, so forgetting it loses nothing: a
    // new entry would start the same. If 5000 keys remain, the next pruning waits for 10000.
    std::erase_if(keys, [&](const auto& entry) { return current(entry.second) == fresh; });
    levels.pruneAt = std::max(kKeysBeforePruning, 2 * keys.size());
  }
  if (keys.size() >= kMostKeys) return nullptr;
  return &keys.emplace(key, Level{fresh, now}).first->second;
}

bool CrowdBucket::Take(const std::string& address, std::int64_t now) {
  const AddressBlocks where = AddressBlocks::Of(address);
  const Allowance& a = allowance_;
  // A network's count of asks drains back to nothing over the window.
  Level* network =
      Find(networks_, where.network, 0, -double(a.floodingAsks) / double(a.floodWindowMs), now);
  // Judged before this ask is added. A network that the full table cannot hold counts as flooding.
  const bool floods = !network || network->tokens >= a.floodingAsks;
  // Refused asks count too, so a network that keeps asking stays marked as flooding.
  if (network) network->tokens += 1;
  Level* block = Find(blocks_, where.block, a.perBlock, 1.0 / double(a.blockRefillMs), now);
  // A block without a level skips this limit and is held back by the pool alone.
  if (block && block->tokens < 1) return false;
  pool_.tokens =
      std::min<double>(a.pool, pool_.tokens + double(now - pool_.at) / double(a.poolRefillMs));
  pool_.at = now;
  // With `kept` at 20, a flooding network needs 21 tokens in the pool and so leaves at least 20,
  // while others need just 1.
  if (pool_.tokens < (floods ? a.kept : 0) + 1) return false;
  pool_.tokens -= 1;
  if (block) block->tokens -= 1;
  return true;
}

}  // namespace server
