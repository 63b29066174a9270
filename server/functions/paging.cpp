/*
 * Sorts the children by key, cuts one page out next to the last child handed out, and names the
 * new edge in the key for the next call. That key carries its direction, so one from a
 * newest-first list is refused in an oldest-first one.
 */
#include "server/functions/paging.h"

#include <algorithm>

#include "server/base/refusal.h"

namespace server {
namespace {

// A key names the last child handed out, after the side the paging moves to.
constexpr std::string_view kBefore = "before:";
constexpr std::string_view kAfter = "after:";
constexpr std::string_view kEnd = "end";

}  // namespace

Page PageOf(const Json& children, const std::string& key, size_t size, From from) {
  const std::string_view side = from == From::kNewest ? kBefore : kAfter;
  // The end key leads to itself, however often the client asks.
  if (key == kEnd) return {{}, std::string(kEnd)};
  if (!key.empty() && !key.starts_with(side)) throw Refusal(kBadRequest, "no page has that key");
  const std::string bound = key.empty() ? std::string() : key.substr(side.size());

  // Members keep the order of writing, not of their keys.
  std::vector<std::pair<std::string, const Json*>> sorted;
  if (children.is_object()) {
    for (auto child = children.begin(); child != children.end(); ++child)
      sorted.emplace_back(child.key(), &*child);
  }
  // Only pointers are sorted; children are copied once they are picked.
  std::ranges::sort(sorted, {}, &std::pair<std::string, const Json*>::first);
  std::vector<std::pair<std::string, const Json*>> picked;
  if (from == From::kNewest) {
    const auto end = bound.empty() ? sorted.end()
                                   : std::ranges::lower_bound(sorted, bound, {},
                                                              [](auto& c) { return c.first; });
    // The bound itself is excluded. Keys a to e in pages of two give d and e, then b and c, then
    // a, and then an empty page with the end key.
    const auto begin = end - std::min<std::ptrdiff_t>(end - sorted.begin(), std::ptrdiff_t(size));
    picked.assign(begin, end);
  } else {
    const auto begin = bound.empty() ? sorted.begin()
                                     : std::ranges::upper_bound(sorted, bound, {},
                                                                [](auto& c) { return c.first; });
    const auto end = begin + std::min<std::ptrdiff_t>(sorted.end() - begin, std::ptrdiff_t(size));
    picked.assign(begin, end);
  }
  Page page;
  if (picked.empty()) {
    page.nextKey = std::string(kEnd);
    return page;
  }
  for (const auto& [name, child] : picked) page.items.push_back(*child);
  // The edge is the page's oldest child when moving back, its newest when moving forward.
  const std::string& last = from == From::kNewest ? picked.front().first : picked.back().first;
  page.nextKey = std::string(side) + last;
  return page;
}

}  // namespace server
