#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace server {

// Where an address lies: its block (an IPv4 /24, an IPv6 /64), which one household or one
// machine holds, and its network (an IPv4 /16, an IPv6 /48), which one provider's customers
// share. Text that is no address is a block and a network of its own.
struct AddressBlocks {
  static AddressBlocks Of(const std::string& address);

  std::string block, network;
};

// How often something that anyone may ask for in numbers may happen, such as new accounts, or
// what new accounts do together: each address block has a bucket of its own, and all blocks draw
// on one pool, of which a part is kept for the networks that have not been drawing on it like a
// crowd. A flood that empties the rest of the pool leaves that part to everyone else.
class CrowdBucket {
 public:
  struct Allowance {
    // One block: so many at once, then one more every `blockRefillMs`.
    int perBlock;
    std::int64_t blockRefillMs;
    // Everybody together.
    int pool;
    std::int64_t poolRefillMs;
    // Of the pool, what a network that floods cannot take.
    int kept;
    // A network that asked this many times within `floodWindowMs` floods.
    int floodingAsks;
    std::int64_t floodWindowMs;
  };

  explicit CrowdBucket(Allowance allowance)
      : allowance_(allowance), pool_{double(allowance.pool)} {}

  // False, with nothing taken, when the address's block has none left, or the pool none for it.
  bool Take(const std::string& address, std::int64_t now);

 private:
  // Past this many keys, those that hold no more than a new one are forgotten.
  static constexpr size_t kKeysBeforePruning = 4096;
  struct Level {
    double tokens = 0;
    std::int64_t at = 0;
  };
  struct KeyedHasher {
    size_t operator()(const std::string& text) const;
  };
  struct Levels {
    std::unordered_map<std::string, Level, KeyedHasher> keys;
    // The size at which quiet keys are next looked for: twice what was left the last time, so
    // that looking costs each new key a constant share.
    size_t pruneAt = kKeysBeforePruning;
  };

  // The level of `key`, filled or drained for the time since it was last looked at; null when the
  // table is full of keys still in use and `key` is not among them.
  Level* Find(Levels& levels, const std::string& key, double fresh, double perMs, std::int64_t now);

  Allowance allowance_;
  Level pool_;
  // What each block has left, and how much each network has asked lately.
  Levels blocks_, networks_;
};

}  // namespace server
