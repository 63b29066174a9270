/*
 * Converts the device's safe area and canvas size to pixels, and derives from a reference layout
 * the scale that brings insets back to canvas units.
 */
#include "framework/widgets/layout/notch_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/device.h"

namespace {

constexpr QSizeF kReferenceLayout(800, 600);

}  // namespace

double NotchManager::CanvasScaleFactor() {
  static const double factor = CalculateScaleFactor(MatchMode::MatchWidthOrHeight, 0.5);
  return factor;
}

double NotchManager::CalculateScaleFactor(MatchMode matchMode, double match) {
  const QSizeF pixels = Device::Get().canvas() * Device::Get().pixelsPerUnit();
  const double byWidth = pixels.width() / kReferenceLayout.width();
  const double byHeight = pixels.height() / kReferenceLayout.height();
  switch (matchMode) {
    case MatchMode::MatchWidthOrHeight:
      // Blending logarithms makes doubling and halving cancel out: ratios of 2 and 0.5 at an even
      // match give 1, where a plain average would give 1.25.
      return std::exp2(
          std::lerp(std::log2(byWidth), std::log2(byHeight), std::clamp(match, 0., 1.)));
    case MatchMode::Expand:
      return std::min(byWidth, byHeight);
    case MatchMode::Shrink:
      return std::max(byWidth, byHeight);
  }
  return 0;
}

SafeAreaSize NotchManager::GetSafeAreaSize(int sides) {
  const QMarginsF pixels = Device::Get().safeArea() * Device::Get().pixelsPerUnit();
  return {{0, sides & Up ? pixels.top() : 0}, {0, sides & Down ? pixels.bottom() : 0}};
}

SafeAreaSize NotchManager::GetSafeAreaSizeScaled(int sides, std::optional<double> scaleFactor) {
  // With a factor of 2, insets of 60 above and 40 below become -30 in `offsetMax` and 20 in
  // `offsetMin`.
  return GetSafeAreaSize(sides) / (scaleFactor ? *scaleFactor : CanvasScaleFactor());
}

Event<>& NotchManager::OnUpdateNotch() {
  static Event<> event;
  // Being static, the connection is made once, at the first call, however many callers ask for the
  // event.
  [[maybe_unused]] static const auto link =
      QObject::connect(&Device::Get(), &Device::safeAreaChanged, [] { event.Raise(); });
  return event;
}
