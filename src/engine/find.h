#pragma once

#include <algorithm>

// The first element whose member (or getter) equals the value, or null.
template <class Range, class Member, class Value>
auto* FindBy(Range& range, Member member, const Value& value) {
  const auto found = std::ranges::find(range, value, member);
  return found == std::ranges::end(range) ? nullptr : &*found;
}

template <class Range, class Value>
bool Contains(const Range& range, const Value& value) {
  return std::ranges::find(range, value) != std::ranges::end(range);
}
