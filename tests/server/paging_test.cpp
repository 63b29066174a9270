#include "server/functions/paging.h"

#include <gtest/gtest.h>

#include "server/base/refusal.h"

namespace server {
namespace {

std::vector<std::string> Walk(const Json& children, From from) {
  std::vector<std::string> seen;
  std::string key;
  for (int page = 0; page < 10; ++page) {
    const Page got = PageOf(children, key, 2, from);
    EXPECT_FALSE(got.nextKey.empty());
    std::string shown;
    for (const Json& item : got.items) shown += item.get<std::string>();
    seen.push_back(shown);
    if (got.items.empty()) break;
    key = got.nextKey;
  }
  return seen;
}

TEST(Paging, WalksEitherWayAndEndsWithAnEmptyPage) {
  // Written out of order: the keys decide, not the order of writing.
  const Json children = {{"c", "c"}, {"a", "a"}, {"e", "e"}, {"b", "b"}, {"d", "d"}};
  EXPECT_EQ(Walk(children, From::kNewest), (std::vector<std::string>{"de", "bc", "a", ""}));
  EXPECT_EQ(Walk(children, From::kOldest), (std::vector<std::string>{"ab", "cd", "e", ""}));
  EXPECT_EQ(Walk(Json(), From::kNewest), (std::vector<std::string>{""}));
  // A key of the other direction, or one that no page gave, is refused.
  const std::string newest = PageOf(children, "", 2, From::kNewest).nextKey;
  EXPECT_THROW(PageOf(children, newest, 2, From::kOldest), Refusal);
  EXPECT_THROW(PageOf(children, "b", 2, From::kNewest), Refusal);
}

}  // namespace
}  // namespace server
