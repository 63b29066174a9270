#pragma once

#include <QString>
#include <algorithm>
#include <cassert>
#include <chrono>
#include <map>
#include <optional>

#include "framework/library/j_date_time.h"

// Keeps fetched data for a limited time. When it is full, expired entries go first, and then the
// one that was read least recently.
template <class T>
class MemoryCache {
 public:
  using Duration = std::chrono::milliseconds;

  explicit MemoryCache(size_t maxEntries, Duration defaultTTL = std::chrono::minutes(30))
      : maxEntries_(maxEntries), defaultTTL_(defaultTTL) {
    assert(maxEntries >= 1);
  }

  void Add(const QString& key, T data, std::optional<Duration> customTTL = {}) {
    const qint64 now = JDateTime::NowTimestamp().value;
    if (cache_.size() >= maxEntries_) Evict(now);
    const qint64 expiry = now + customTTL.value_or(defaultTTL_).count();
    cache_.insert_or_assign(key, CacheEntry{std::move(data), ++accesses_, expiry});
  }

  std::optional<T> TryGet(const QString& key) {
    const auto found = cache_.find(key);
    if (found == cache_.end()) return std::nullopt;
    if (JDateTime::NowTimestamp().value > found->second.ExpiryTime) {
      cache_.erase(found);
      return std::nullopt;
    }
    found->second.LastAccessed = ++accesses_;
    return found->second.Data;
  }

  void Clear() { cache_.clear(); }

 private:
  struct CacheEntry {
    T Data;
    quint64 LastAccessed;  // A running count, which also orders the accesses of one frame.
    qint64 ExpiryTime;     // The last millisecond in which the entry is valid.
  };

  void Evict(qint64 now) {
    std::erase_if(cache_, [now](const auto& entry) { return entry.second.ExpiryTime < now; });
    if (cache_.size() < maxEntries_) return;
    cache_.erase(std::ranges::min_element(
        cache_, {}, [](const auto& entry) { return entry.second.LastAccessed; }));
  }

  std::map<QString, CacheEntry> cache_;
  const size_t maxEntries_;
  const Duration defaultTTL_;
  quint64 accesses_ = 0;
};
