/*
 * Checks picking over three things named by letters: a box turned 45 degrees, a circle in front of
 * it and one with no area.
 */
#include "engine/picking.h"

#include <gmock/gmock.h>

namespace {

std::optional<HitArea> AreaOf(char thing) {
  if (thing == 'b') return HitArea::Box({0, 0}, {40, 10}, 45);
  if (thing == 'c') return HitArea::Circle({10, 10}, 3);
  return std::nullopt;
}

const std::string kThings = "bc-";

TEST(Picking, APointFindsTheFrontmostArea) {
  EXPECT_EQ(PickAt(kThings, {10, 11}, AreaOf), 'c');
  EXPECT_EQ(PickAt(kThings, {-12, -12}, AreaOf), 'b');
  EXPECT_EQ(PickAt(kThings, {12, -12}, AreaOf), '\0');
}

TEST(Picking, ACircleFindsWhatItTouchesNearestFirst) {
  // The circle's edge is 7.2 - 3 = 4.2 away, within a reach of 5 but not of 3.
  EXPECT_THAT(PickWithin(kThings, {16, 6}, 5, AreaOf), testing::ElementsAre('c', 'b'));
  EXPECT_THAT(PickWithin(kThings, {16, 6}, 3, AreaOf), testing::ElementsAre('b'));
}

}  // namespace
