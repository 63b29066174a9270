/*
 * Feeds JSON text to BlockListLoader::Read and tells an empty list, which is still a value, from a
 * failed read, which gives no value and a filled error.
 */
#include <gtest/gtest.h>

#include "social/blocks/block_list_loader.h"

namespace {

TEST(BlockListReading, TheStoredPairsAreReadAndNothingStoredIsAnEmptyList) {
  QString error;
  const auto pairs = BlockListLoader::Read(R"({"u2": "Omar", "u1": "سارة"})", &error);
  ASSERT_TRUE(pairs) << qPrintable(error);
  EXPECT_EQ(*pairs, (BlockListLoader::BlockMap{{"u1", "سارة"}, {"u2", "Omar"}}));
  for (const char* nothing : {"", "null", " null\n", "{}"}) {
    const auto none = BlockListLoader::Read(nothing, &error);
    ASSERT_TRUE(none) << nothing;
    EXPECT_TRUE(none->empty()) << nothing;
  }
}

// An answer that cannot be read must not count as "nobody is blocked".
TEST(BlockListReading, AnUnreadableAnswerIsNoListAtAll) {
  // In the fourth text u1 alone would read, but one value that is not a string fails the whole
  // read, so no partial list comes back.
  for (const char* broken : {"[1, 2]", "\"u1\"", "{\"u1\": ", R"({"u1": "A", "u2": 5})",
                             R"({"u1": {"DisplayName": "A"}})"}) {
    QString error;
    EXPECT_FALSE(BlockListLoader::Read(broken, &error)) << broken;
    EXPECT_FALSE(error.isEmpty()) << broken;
  }
}

}  // namespace
