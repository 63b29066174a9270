/*
 * Reads the hues once the view's properties are set, recolours the listed graphics, then signals
 * so that bindings on the hues update.
 */
#include "framework/widgets/pelmora_online_color.h"

void PelmoraOnlineColor::componentComplete() {
  hues_ = Scheme();
  if (hues_.PrimaryColor > 0) RecolorPrimary();
  if (hues_.SecondaryColor > 0) RecolorSecondary();
  if (hues_.BackgroundColor > 0) RecolorBackground();
  emit huesRead();
}

QColor PelmoraOnlineColor::Rehue(const QColor& color, int hue) {
  if (hue <= 0) return color;
  const float turn = static_cast<float>(hue % 360) / 360;
  // A hue of 480 wraps to 120, a turn of one third. Greys stay grey, as their saturation of 0 is
  // kept.
  return QColor::fromHsvF(turn, color.hsvSaturationF(), color.valueF(), color.alphaF()).toRgb();
}

void PelmoraOnlineColor::Recolor(const QVariantList& graphics, int hue) {
  for (const QVariant& entry : graphics) {
    QObject* graphic = entry.value<QObject*>();
    if (!graphic) continue;
    graphic->setProperty("color", Rehue(graphic->property("color").value<QColor>(), hue));
  }
}
