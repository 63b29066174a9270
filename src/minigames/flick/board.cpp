/*
 * Looks up the table's marks by player and sets how many powder levels show.
 */
#include "minigames/flick/board.h"

#include <algorithm>

#include "framework/library/vl_debug_logger.h"

namespace gameplay {
namespace {

const VlDebugLogger& Logger() {
  static const VlDebugLogger logger(QStringLiteral("[Board]"));
  return logger;
}

// Falls back to the first point: with two points, index 5 or -1 gives points[0]. For an empty list
// the static none gives the returned reference something lasting to refer to.
const BoardPoint& PointFor(const std::vector<BoardPoint>& points, int index) {
  static const BoardPoint none;
  if (index < 0 || index >= int(points.size())) {
    Logger().LogWarning(QStringLiteral("Invalid playerIndex %1").arg(index));
    index = 0;
  }
  return points.empty() ? none : points[index];
}

}  // namespace

// Gives -1 if the board does not hold the pocket.
int Board::GetPocketIndex(const Pocket* pocket) const {
  const auto found = std::ranges::find(pockets, pocket);
  return found == pockets.end() ? -1 : int(found - pockets.begin());
}

const BoardPoint& Board::GetSpawnPointForPlayer(int playerIndex) const {
  return PointFor(spawnPoints, playerIndex);
}

const BoardPoint& Board::GetSliderPositionForPlayer(int playerIndex) const {
  return PointFor(slidersPoints, playerIndex);
}

void Board::SetPowderLevel(int powderLevel) {
  // With three marks, 2 gives on, on, off, and 7 counts as 3.
  const int level = std::clamp(powderLevel, 0, MAX_POWDER_LEVEL);
  for (int i = 0; i < int(powderLevels.size()); ++i) powderLevels[i] = i < level;
}

}  // namespace gameplay
