#pragma once

#include <QString>
#include <algorithm>
#include <utility>
#include <vector>

// A map keyed by text that keeps its keys in the order in which they came, as a JSON object lists
// them. engine/json.h reads and writes it as it does a std::map. Lookups are linear: for the few
// keys that a record holds.
template <class T>
class OrderedMap {
 public:
  using key_type = QString;
  using mapped_type = T;
  using value_type = std::pair<QString, T>;
  using const_iterator = typename std::vector<value_type>::const_iterator;
  using iterator = typename std::vector<value_type>::iterator;

  T& operator[](const QString& key) {
    if (const auto found = find(key); found != entries_.end()) return found->second;
    entries_.emplace_back(key, T{});
    return entries_.back().second;
  }
  iterator find(const QString& key) { return std::ranges::find(entries_, key, &value_type::first); }
  const_iterator find(const QString& key) const {
    return std::ranges::find(entries_, key, &value_type::first);
  }
  bool contains(const QString& key) const { return find(key) != entries_.end(); }
  // Null when the key is absent.
  const T* Get(const QString& key) const {
    const auto found = find(key);
    return found == entries_.end() ? nullptr : &found->second;
  }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() { entries_.clear(); }
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<value_type> entries_;
};
