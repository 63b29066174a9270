#pragma once

#include <QList>
#include <algorithm>
#include <boost/mp11.hpp>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/record.h"
#include "framework/library/j_date_time.h"

// Walks records field by field, through the vectors, lists, maps, optionals and shared pointers
// that they hold: to tell whether what a screen was made from is still what it would be made from,
// and to find every date that it names, on which what the screen shows may change.
namespace Records {

namespace walk {

template <class T>
struct Sequence : std::false_type {};
template <class T, class A>
struct Sequence<std::vector<T, A>> : std::true_type {};
template <class T>
struct Sequence<QList<T>> : std::true_type {};

template <class T>
struct Optional : std::false_type {};
template <class T>
struct Optional<std::optional<T>> : std::true_type {};
template <class T>
struct Optional<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct Map : std::false_type {};
template <class K, class V, class C, class A>
struct Map<std::map<K, V, C, A>> : std::true_type {};

template <class T>
constexpr bool kDescribed = boost::describe::has_describe_members<T>::value;
template <class T>
using Fields = boost::describe::describe_members<T, boost::describe::mod_public |
                                                        boost::describe::mod_inherited>;

}  // namespace walk

// Field by field; a field that is neither a record nor a container compares with `==`, so that a
// NaN never equals itself.
template <class T>
bool Same(const T& a, const T& b) {
  if constexpr (walk::kDescribed<T>) {
    bool same = true;
    boost::mp11::mp_for_each<walk::Fields<T>>(
        [&](auto field) { same = same && Same(a.*field.pointer, b.*field.pointer); });
    return same;
  } else if constexpr (walk::Sequence<T>::value) {
    return std::ranges::equal(a, b, [](const auto& x, const auto& y) { return Same(x, y); });
  } else if constexpr (walk::Optional<T>::value) {
    return bool(a) == bool(b) && (!a || Same(*a, *b));
  } else if constexpr (walk::Map<T>::value) {
    return std::ranges::equal(a, b, [](const auto& x, const auto& y) {
      return x.first == y.first && Same(x.second, y.second);
    });
  } else {
    return a == b;
  }
}

// Calls `found(const JDateTime&)` for each date that the value holds, at any depth.
template <class T, class Found>
void ForEachDate(const T& value, Found&& found) {
  if constexpr (std::is_same_v<T, JDateTime>) {
    found(value);
  } else if constexpr (walk::kDescribed<T>) {
    boost::mp11::mp_for_each<walk::Fields<T>>(
        [&](auto field) { ForEachDate(value.*field.pointer, found); });
  } else if constexpr (walk::Sequence<T>::value) {
    for (const auto& element : value) ForEachDate(element, found);
  } else if constexpr (walk::Optional<T>::value) {
    if (value) ForEachDate(*value, found);
  } else if constexpr (walk::Map<T>::value) {
    for (const auto& [key, element] : value) ForEachDate(element, found);
  }
}

}  // namespace Records
