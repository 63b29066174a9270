/*
 * Draws random layouts until one keeps its three pieces far enough apart. One random sequence,
 * seeded by the level, runs through all attempts of a call, so a rejected attempt moves the draws
 * of the next.
 */
#include "minigames/moonshot/lucky_shot_generator.h"

#include <cmath>
#include <optional>

#include "engine/random.h"
#include "framework/library/vl_debug_logger.h"

// The layouts are pinned to single-precision arithmetic in the order written: no fused steps.
#pragma STDC FP_CONTRACT OFF

namespace moonshot {
namespace {

struct Attempt {
  const LuckyShotGenerator& values;
  Random& random;

  float Draw() { return static_cast<float>(random.Value()); }

  static float Distance(const QVector3D& a, const QVector3D& b) {
    const float dz = a.z() - b.z();
    const float dx = a.x() - b.x();
    return std::sqrt(dz * dz + dx * dx);
  }

  // A point of the board, a target's radius in from its edges, outside the band of z if any.
  QVector3D BoardPoint(std::optional<std::pair<float, float>> excluded) {
    const float r = values.targetRadius;
    for (int tries = 0; tries < 200; ++tries) {
      // Both values are drawn before the band is tested, so a rejected try uses up two draws.
      const float u = Draw();
      const float v = Draw();
      const float lowZ = values.boardMin.z() + r;
      const float z = lowZ + ((values.boardMax.z() - r) - lowZ) * v;
      if (excluded && excluded->first < z && z < excluded->second) continue;
      const float lowX = values.boardMin.x() + r;
      const float x = lowX + ((values.boardMax.x() - r) - lowX) * u;
      return {x, 0, z};
    }
    // After 200 rejected tries the board's centre serves, without a test against the band.
    return {(values.boardMin.x() + values.boardMax.x()) * 0.5f, 0,
            (values.boardMin.z() + values.boardMax.z()) * 0.5f};
  }

  std::optional<LuckyShotVariant> Run() {
    const float t = Draw();
    const QVector3D striker(values.sliderMinX + (values.sliderMaxX - values.sliderMinX) * t, 0,
                            values.sliderZ);
    const QVector3D puck = BoardPoint(std::pair(values.sliderZ - values.puckSliderClearance,
                                                values.sliderZ + values.puckSliderClearance));
    // At least 2.85 with the default radii. Leaving here spends no draws on the target.
    if (Distance(striker, puck) < (values.strikerRadius + values.puckRadius) + 0.05f) return {};
    const QVector3D target = BoardPoint(std::nullopt);
    if (Distance(striker, target) < (values.strikerRadius + values.targetRadius) + 0.05f) return {};
    // With the default radii the sum is 5.3, so the two limits are 5.35 and 13.25.
    const float apart = Distance(puck, target);
    if (apart < (values.targetRadius + values.puckRadius) + 0.05f) return {};
    // Too near the target to be worth a shot.
    if (apart < (values.targetRadius + values.puckRadius) * 2.5f) return {};
    return LuckyShotVariant{striker, puck, target};
  }
};

}  // namespace

LuckyShotVariant LuckyShotGenerator::Generate(int levelIndex) const {
  // Through 32 bits unsigned first, so a negative level does not sign-extend: -1 seeds with
  // 4294967295.
  Random random(static_cast<quint64>(static_cast<quint32>(levelIndex)));
  Attempt attempt{*this, random};
  for (int i = 0; i < maxAttempts; ++i) {
    if (auto layout = attempt.Run()) return *layout;
  }
  VlDebugLogger::General().LogWarning(
      "LuckyShotGenerator: max attempts reached, returning last try");
  // One more attempt, further along the same sequence; if it fails too, all three positions are
  // zero.
  return attempt.Run().value_or(LuckyShotVariant{});
}

}  // namespace moonshot
