#include "framework/widgets/pelmora_online_color.h"

#include <QColor>

void PelmoraOnlineColor::componentComplete() {
  if (Scheme().PrimaryColor > 0) RecolorPrimary();
  if (Scheme().SecondaryColor > 0) RecolorSecondary();
  if (Scheme().BackgroundColor > 0) RecolorBackground();
}

void PelmoraOnlineColor::Recolor(const QVariantList& graphics, int hue) {
  const float turn = static_cast<float>((hue % 360 + 360) % 360) / 360;
  for (const QVariant& entry : graphics) {
    QObject* graphic = entry.value<QObject*>();
    if (!graphic) continue;
    const auto color = graphic->property("color").value<QColor>();
    graphic->setProperty(
        "color",
        QColor::fromHsvF(turn, color.hsvSaturationF(), color.valueF(), color.alphaF()).toRgb());
  }
}
