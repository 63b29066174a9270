#include "framework/widgets/pelmora_online_color.h"

void PelmoraOnlineColor::componentComplete() {
  if (Scheme().PrimaryColor > 0) RecolorPrimary();
  if (Scheme().SecondaryColor > 0) RecolorSecondary();
  if (Scheme().BackgroundColor > 0) RecolorBackground();
}

QColor PelmoraOnlineColor::WithHue(const QColor& color, int hue) {
  const float turn = static_cast<float>((hue % 360 + 360) % 360) / 360;
  return QColor::fromHsvF(turn, color.hsvSaturationF(), color.valueF(), color.alphaF()).toRgb();
}

void PelmoraOnlineColor::Recolor(const QVariantList& graphics, int hue) {
  for (const QVariant& entry : graphics) {
    QObject* graphic = entry.value<QObject*>();
    if (!graphic) continue;
    graphic->setProperty("color", WithHue(graphic->property("color").value<QColor>(), hue));
  }
}
