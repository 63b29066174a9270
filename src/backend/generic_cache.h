#pragma once

#include <QString>
#include <map>

// Objects by id, for as long as the cache lives or until they are removed. The first one added
// under an id stays.
template <class T>
class GenericCache {
 public:
  bool Exists(const QString& itemId) const { return items_.contains(itemId); }
  void AddItem(const QString& itemId, T value) { items_.emplace(itemId, std::move(value)); }
  // An empty object for an unknown id.
  T GetItem(const QString& itemId) const { return Exists(itemId) ? items_.at(itemId) : T(); }
  // The cache's own, without a copy; null for an unknown id.
  const T* Find(const QString& itemId) const {
    const auto item = items_.find(itemId);
    return item == items_.end() ? nullptr : &item->second;
  }
  void Remove(const QString& itemId) { items_.erase(itemId); }
  template <class Predicate>
  void RemoveIf(Predicate unwanted) {
    std::erase_if(items_, [&](const auto& item) { return unwanted(item.second); });
  }

 private:
  std::map<QString, T> items_;
};
