/*
 * Checks what a client asks of a read and applies it to a value. Query::Of turns the raw order and
 * limits into a Query or throws a Refusal. Evaluate then pairs each child with a sort value, sorts
 * by that and next by key, cuts the range down to a limit and builds the result from what is left.
 */
#include "server/database/query.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "server/base/refusal.h"
#include "server/database/tree.h"

namespace server {
namespace {

using Order = Query::Order;

constexpr std::int64_t kMostChildren = std::numeric_limits<std::int32_t>::max();

size_t LimitOf(std::int64_t limit) {
  if (limit < 1 || limit > kMostChildren) throw Refusal(kBadRequest, "a limit must be at least 1");
  return size_t(limit);
}

// Keys that are 32-bit integers come first, by their number; the rest follow by their text.
std::optional<std::int64_t> AsInteger(const std::string& key) {
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
  const bool whole = error == std::errc() && end == key.data() + key.size();
  // Only the usual spelling counts as a number. "07" and "-0" are read whole but print back as "7"
  // and "0", so they sort as texts.
  const bool canonical = whole && std::to_string(number) == key;
  return canonical && number >= std::numeric_limits<std::int32_t>::min() &&
                 number <= std::numeric_limits<std::int32_t>::max()
             ? std::optional(number)
             : std::nullopt;
}

bool KeyBefore(const std::string& a, const std::string& b) {
  const auto numberA = AsInteger(a);
  const auto numberB = AsInteger(b);
  // "2" comes before "10" here, although as texts they would go the other way.
  if (numberA && numberB) return *numberA < *numberB;
  // Just one is an integer and it goes first, so the answer is whether that one is `a`.
  if (numberA || numberB) return bool(numberA);
  return a < b;
}

// Nothing, then false, true, numbers, texts and last whatever holds children.
int Rank(const Json& value) {
  if (value.is_null()) return 0;
  if (value.is_boolean()) return value.get<bool>() ? 2 : 1;
  if (value.is_number()) return 3;
  if (value.is_string()) return 4;
  return 5;
}

bool ValueBefore(const Json& a, const Json& b) {
  if (Rank(a) != Rank(b)) return Rank(a) < Rank(b);
  // Compared as doubles, so whole numbers and fractions mix. Integers too large to differ as
  // doubles tie, and their keys decide.
  if (a.is_number()) return a.get<double>() < b.get<double>();
  if (a.is_string()) return a.get_ref<const std::string&>() < b.get_ref<const std::string&>();
  // Equal booleans, two nulls and any two values with children tie here.
  return false;
}

struct Entry {
  std::string key;
  // Points into the value given to Evaluate, which must outlive the entry. Sorting moves the
  // entries and never the children.
  const Json* value;
  Json sortValue;
};

Json SortValue(const Json& child, const Query& query) {
  switch (query.order) {
    case Order::Child:
      return tree::At(child, query.child);
    case Order::Key:
      // The same for each child, so they all tie and the key alone decides.
      return nullptr;
    default:
      return Child(child, tree::kPriority);
  }
}

}  // namespace

Query Query::Of(Path path, const std::string& orderBy, std::optional<std::int64_t> limitToFirst,
                std::optional<std::int64_t> limitToLast) {
  Query query{std::move(path)};
  if (orderBy == "$priority") {
    query.order = Order::Priority;
  } else if (orderBy == "$key") {
    query.order = Order::Key;
  } else if (orderBy.starts_with('$')) {
    // Caught before a Path is made of it, which would refuse the "$" with a message about keys
    // instead.
    throw Refusal(kBadRequest, "orderBy is \"$priority\", \"$key\" or a child's path");
  } else if (!orderBy.empty()) {
    query.order = Order::Child;
    query.child = Path(orderBy);
  }
  if (limitToFirst && limitToLast) {
    throw Refusal(kBadRequest, "limitToFirst and limitToLast cannot go together");
  }
  if (limitToFirst) query.limitToFirst = LimitOf(*limitToFirst);
  if (limitToLast) query.limitToLast = LimitOf(*limitToLast);
  return query;
}

Json Evaluate(const Json& value, const Query& query) {
  if (!query.Selects()) return tree::Visible(value);
  // A text or a number has no children to select from.
  if (!value.is_structured()) return nullptr;
  std::vector<Entry> entries;
  for (const auto& child : value.items()) {
    // An array's items come with their indices as keys, so its elements are selected like members
    // and its null gaps drop out.
    if (child.value().is_null() || child.key() == tree::kPriority) continue;
    entries.push_back({child.key(), &child.value(), SortValue(child.value(), query)});
  }
  std::ranges::sort(entries, [](const Entry& a, const Entry& b) {
    // Asked in both directions: if neither value goes before the other they tie, and the keys,
    // which are unique, settle the order.
    if (ValueBefore(a.sortValue, b.sortValue)) return true;
    if (ValueBefore(b.sortValue, a.sortValue)) return false;
    return KeyBefore(a.key, b.key);
  });
  auto first = entries.begin();
  auto last = entries.end();
  if (query.limitToFirst && *query.limitToFirst < entries.size()) {
    last = first + std::ptrdiff_t(*query.limitToFirst);
  }
  if (query.limitToLast && *query.limitToLast < entries.size()) {
    // Counts back from the end but keeps the ascending order: the last 2 of a, b, c, d are c, then
    // d.
    first = last - std::ptrdiff_t(*query.limitToLast);
  }
  // Stays null until a member is added, so an empty selection is null and not {}.
  Json selected;
  for (auto entry = first; entry != last; ++entry) {
    selected[entry->key] = tree::Visible(*entry->value);
  }
  return selected;
}

}  // namespace server
