#pragma once

#include "engine/json.h"
#include "engine/physics/physics_world.h"

namespace gameplay {

// What the flick games share of their rules: a game grants its shots and two more that an advert
// unlocks at the end, and sends the same result.
struct FlickRules {
  static constexpr int EXTRA_SHOTS = 2;

  // Tickets left once this game is paid: a ticket game takes one.
  static int TicketsAfter(bool isFreeEntry, int ticketCount) {
    return isFreeEntry ? ticketCount : ticketCount - 1;
  }
  // No shot left, or only the extra ones while nobody has unlocked them.
  static bool OutOfShots(int availableShots, bool extraShotsClaimed) {
    return availableShots == 0 || (availableShots == EXTRA_SHOTS && !extraShotsClaimed);
  }

  bool isFreeEntry = false;
  int startingShots = 0;
  bool extraShotsClaimed = false;
  int totalScore = 0;
  int goals = 0;
  int startingLevel = 0;

  // As the server reads it, in this order.
  Json Result(bool playAgain) const {
    Json result;
    result["is_free_entry"] = isFreeEntry;
    result["total_shots"] = extraShotsClaimed ? startingShots : startingShots - EXTRA_SHOTS;
    result["total_score"] = totalScore;
    result["goals"] = goals;
    result["level"] = startingLevel + goals;
    result["PlayAgain"] = playAgain;
    return result;
  }
};

// The rails round a table of these half sizes, centred on the origin.
inline void AddTableWalls(PhysicsWorld& world, float halfWidth, float halfHeight,
                          float restitution) {
  const auto wall = [&](QVector2D at, QVector2D half) {
    world.Add({.kind = BodySpec::Kind::Static,
               .layer = PhysicsLayer::Wall,
               .position = at,
               .half_size = half,
               .restitution = restitution});
  };
  wall({-halfWidth - 1, 0}, {1, halfHeight + 2});
  wall({halfWidth + 1, 0}, {1, halfHeight + 2});
  wall({0, -halfHeight - 1}, {halfWidth + 2, 1});
  wall({0, halfHeight + 1}, {halfWidth + 2, 1});
}

}  // namespace gameplay
