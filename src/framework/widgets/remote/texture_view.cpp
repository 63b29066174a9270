#include "framework/widgets/remote/texture_view.h"

#include <QPainter>

#include "engine/device.h"
#include "engine/files.h"

namespace {

// As sharp as the baked pictures, or the screen if that is coarser: finer pixels would only be
// filtered away, and they are held twice, as the painting and as its texture.
double PixelsPerUnit() {
  return std::min(Content::kBakedDensity, Device::Get().screenPixelsPerUnit());
}

}  // namespace

TextureView::TextureView(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  for (const auto changed : std::initializer_list<void (TextureView::*)()>{
           &TextureView::imageChanged, &TextureView::cropChanged, &TextureView::radiusChanged}) {
    connect(this, changed, this, &TextureView::Repaint);
  }
  connect(this, &QQuickItem::widthChanged, this, &TextureView::Repaint);
  connect(this, &QQuickItem::heightChanged, this, &TextureView::Repaint);
  connect(&Device::Get(), &Device::screenPixelsPerUnitChanged, this, &TextureView::Repaint);
}

void TextureView::Repaint() {
  // The painting is as large as its texture whether or not there is a picture to paint: with none,
  // as on a splash that has no event, a full-screen view would hold two screenfuls of nothing.
  setTextureSize(image_.isNull() ? QSize(1, 1) : (size() * PixelsPerUnit()).toSize());
  update();
}

void TextureView::paint(QPainter* painter) {
  if (image_.isNull()) return;
  const QImage scaled =
      image_.scaled(textureSize(), crop_ ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio,
                    Qt::SmoothTransformation);
  const double pixels_per_unit = PixelsPerUnit();
  QRectF place({}, QSizeF(scaled.size()) / pixels_per_unit);
  place.moveCenter(boundingRect().center());

  // A brush, because the edge of a clip is not smoothed.
  QBrush brush(scaled);
  brush.setTransform(QTransform::fromTranslate(place.x(), place.y())
                         .scale(1 / pixels_per_unit, 1 / pixels_per_unit));
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->setPen(Qt::NoPen);
  painter->setBrush(brush);
  painter->drawRoundedRect(place & boundingRect(), radius_, radius_);
}
