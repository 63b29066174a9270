#include "game/table/table_layout.h"

#include <gtest/gtest.h>

namespace {

// Where the board's middle lies across a window on its side, and what the hand's cards take.
struct Wide {
  QSizeF window;
  double boardMiddle;  // Across the window.
  double handLeft, handRight;
};

Wide Arranged(QSizeF window) {
  TableLayout layout;
  layout.set_viewport(window);
  const auto edge = [&](int index, double side) {
    const CardPose pose = layout.FromRest(layout.HandPose(0, index, 5));
    const double halfWidth = TableLayout::kCardSize.width() * pose.scale * layout.boardScale() / 2;
    return layout.ToCanvas(pose.position).x() + side * halfWidth;
  };
  return {window, layout.boardCenter().x(), edge(4, -1), edge(0, 1)};
}

// The board keeps to the middle of a window on its side as far as the hand on its right lets
// it, and the hand stays whole within the window.
TEST(TableLayout, OnItsSideTheBoardIsAsNearTheMiddleAsTheHandLetsIt) {
  for (const QSizeF window : {QSizeF(1020, 470), QSizeF(1200, 470), QSizeF(1600, 470)}) {
    const Wide wide = Arranged(window);
    const double middle = window.width() / 2;
    EXPECT_LE(wide.boardMiddle, middle) << window.width();
    EXPECT_LE(wide.handRight, window.width()) << window.width();
    // Centred once there is room for the hand beside it, and never further right.
    if (window.width() >= 1300) EXPECT_NEAR(wide.boardMiddle, middle, 1) << window.width();
  }
  // On a phone on its side, it is at most 70 units from the middle.
  EXPECT_GE(Arranged({1020, 470}).boardMiddle, 510 - 70);
}

}  // namespace
