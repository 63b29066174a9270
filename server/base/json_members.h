#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/ordered_map.hpp>
#include <string_view>
#include <vector>

#include "server/base/keyed_hash.h"

namespace server {

// An object's members in the order they were first written, found by a hash of their key once
// there are more than a few. Looking each key up among all those before it made an object cost
// the square of its size, to parse and to fill; so did a hash that anyone could compute, with
// keys chosen to crowd one run of slots. The hash is keyed, so the order of the slots tells
// nothing, and only the members' order is ever shown.
template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
class IndexedMembers : public nlohmann::ordered_map<Key, T, IgnoredLess, Allocator> {
  using Base = nlohmann::ordered_map<Key, T, IgnoredLess, Allocator>;

 public:
  using typename Base::const_iterator;
  using typename Base::iterator;
  using typename Base::size_type;
  using typename Base::value_type;

  IndexedMembers() = default;
  template <class It>
  IndexedMembers(It first, It last) : Base(first, last) {
    Reindex();
  }
  IndexedMembers(std::initializer_list<value_type> members) : Base(members) { Reindex(); }

  template <class K>
  iterator find(const K& key) {
    return this->begin() + Position(key);
  }
  template <class K>
  const_iterator find(const K& key) const {
    return this->begin() + Position(key);
  }
  template <class K>
  size_type count(const K& key) const {
    return Position(key) < this->size();
  }

  template <class K>
  std::pair<iterator, bool> emplace(K&& key, T&& value) {
    const size_t found = Position(key);
    if (found < this->size()) return {this->begin() + found, false};
    if (this->size() == this->capacity()) Grow();
    Base::Container::emplace_back(std::forward<K>(key), std::move(value));
    Indexed(this->size() - 1);
    return {this->end() - 1, true};
  }
  std::pair<iterator, bool> insert(value_type&& member) {
    return emplace(member.first, std::move(member.second));
  }
  std::pair<iterator, bool> insert(const value_type& member) {
    return emplace(member.first, T(member.second));
  }
  template <class It>
  void insert(It first, It last) {
    for (; first != last; ++first) insert(*first);
  }

  template <class K>
  T& operator[](K&& key) {
    return emplace(std::forward<K>(key), T{}).first->second;
  }
  template <class K>
  const T& operator[](const K& key) const {
    return at(key);
  }
  template <class K>
  T& at(const K& key) {
    return const_cast<T&>(std::as_const(*this).at(key));
  }
  template <class K>
  const T& at(const K& key) const {
    const size_t found = Position(key);
    if (found == this->size()) throw std::out_of_range("key not found");
    return Member(found).second;
  }

  template <class K>
  size_type erase(const K& key) {
    const size_t found = Position(key);
    if (found == this->size()) return 0;
    erase(this->begin() + found);
    return 1;
  }
  // Those after the member move down a place, and their slots with them. Hashing every key again,
  // or looking at every slot, made taking many members out one by one from the end, as taking
  // back a write does, cost the square of their number.
  iterator erase(iterator member) {
    const size_t position = member - this->begin();
    if (repeats_ || this->size() <= kSearchedUpTo + 1) return erase(member, member + 1);
    Unindex(position);
    for (size_t later = position + 1; later < this->size(); ++later) --slots_[SlotOf(later)];
    return Base::erase(member, member + 1);
  }
  iterator erase(iterator first, iterator last) {
    const auto kept = Base::erase(first, last);
    Reindex();
    return kept;
  }
  // Puts a member back at `position`, as taking back its removal does.
  T& InsertAt(size_t position, const Key& key, T&& value) {
    position = std::min(position, this->size());
    typename Base::Container members;
    members.reserve(this->size() + 1);
    for (size_t i = 0; i <= this->size(); ++i) {
      if (i == position) members.emplace_back(key, std::move(value));
      if (i < this->size())
        members.emplace_back(Member(i).first, std::move(this->begin()[i].second));
    }
    Base::Container::swap(members);
    Reindex();
    return this->begin()[position].second;
  }

  void clear() {
    Base::clear();
    slots_.clear();
    repeats_ = false;
  }

  // A member added behind the index's back could not be found.
  template <class... Arguments>
  void emplace_back(Arguments&&...) = delete;
  template <class... Arguments>
  void push_back(Arguments&&...) = delete;

 private:
  static constexpr size_t kSearchedUpTo = 8;
  static constexpr std::uint32_t kFree = UINT32_MAX;

  // A member's key is const, so the vector would copy each member, values and all, to grow.
  void Grow() {
    typename Base::Container bigger;
    bigger.reserve(std::max<size_t>(4, this->capacity() * 2));
    for (auto& member : *this) bigger.emplace_back(member.first, std::move(member.second));
    Base::Container::swap(bigger);
  }

  const value_type& Member(size_t index) const { return this->begin()[index]; }
  static size_t Hash(std::string_view key) { return KeyedHash(key); }

  // The member's index, or size() when there is none.
  size_t Position(std::string_view key) const {
    if (slots_.empty()) {
      for (size_t i = 0; i < this->size(); ++i) {
        if (Member(i).first == key) return i;
      }
      return this->size();
    }
    const size_t mask = slots_.size() - 1;
    for (size_t slot = Hash(key) & mask; slots_[slot] != kFree; slot = (slot + 1) & mask) {
      if (Member(slots_[slot]).first == key) return slots_[slot];
    }
    return this->size();
  }

  void Indexed(size_t position) {
    if (this->size() <= kSearchedUpTo) return;
    // Kept at most half full, so that a search soon meets a free slot.
    if (this->size() * 2 > slots_.size()) return Reindex();
    const size_t mask = slots_.size() - 1;
    size_t slot = Hash(Member(position).first) & mask;
    while (slots_[slot] != kFree) slot = (slot + 1) & mask;
    slots_[slot] = static_cast<std::uint32_t>(position);
  }

  // The slot that holds the member's index.
  size_t SlotOf(size_t position) const {
    const size_t mask = slots_.size() - 1;
    size_t slot = Hash(Member(position).first) & mask;
    while (slots_[slot] != position) slot = (slot + 1) & mask;
    return slot;
  }

  // Frees the member's slot. Those after it in the same run move back where a search from their
  // own slot still meets them before a free one.
  void Unindex(size_t position) {
    const size_t mask = slots_.size() - 1;
    size_t hole = SlotOf(position);
    for (size_t next = (hole + 1) & mask; slots_[next] != kFree; next = (next + 1) & mask) {
      const size_t home = Hash(Member(slots_[next]).first) & mask;
      if (((next - home) & mask) >= ((next - hole) & mask)) {
        slots_[hole] = slots_[next];
        hole = next;
      }
    }
    slots_[hole] = kFree;
  }

  void Reindex() {
    slots_.clear();
    repeats_ = false;
    if (this->size() <= kSearchedUpTo) return;
    size_t capacity = 16;
    while (capacity < this->size() * 4) capacity *= 2;
    slots_.assign(capacity, kFree);
    const size_t mask = capacity - 1;
    for (size_t position = 0; position < this->size(); ++position) {
      size_t slot = Hash(Member(position).first) & mask;
      bool repeated = false;
      for (; slots_[slot] != kFree; slot = (slot + 1) & mask) {
        repeated = repeated || Member(slots_[slot]).first == Member(position).first;
      }
      // A key given twice is found at its first place, as a search from the front would.
      if (!repeated) slots_[slot] = static_cast<std::uint32_t>(position);
      repeats_ = repeats_ || repeated;
    }
  }

  std::vector<std::uint32_t> slots_;
  // Whether a key is held twice, as a list of members given at once may have it: only its first
  // is in the index, and taking that out shows the other.
  bool repeats_ = false;
};

}  // namespace server
