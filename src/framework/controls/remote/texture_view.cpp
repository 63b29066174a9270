/*
 * Paints an image centred in its item with rounded corners, at two texture pixels per unit. Any
 * change of image, crop, radius or size goes through Repaint, which sets the texture size that
 * paint then scales to.
 */
#include "framework/controls/remote/texture_view.h"

#include <QPainter>

namespace {

// As sharp as the baked pictures.
constexpr double kPixelsPerUnit = 2;

}  // namespace

TextureView::TextureView(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  for (const auto changed : std::initializer_list<void (TextureView::*)()>{
           &TextureView::imageChanged, &TextureView::cropChanged, &TextureView::radiusChanged}) {
    connect(this, changed, this, &TextureView::Repaint);
  }
  connect(this, &QQuickItem::widthChanged, this, &TextureView::Repaint);
  connect(this, &QQuickItem::heightChanged, this, &TextureView::Repaint);
}

void TextureView::Repaint() {
  setTextureSize((size() * kPixelsPerUnit).toSize());
  update();
}

void TextureView::paint(QPainter* painter) {
  if (image_.isNull()) return;
  // A 100 by 50 item has a 200 by 100 texture. A square image becomes 200 by 200 pixels if
  // cropped, overflowing above and below, or else 100 by 100.
  const QImage scaled =
      image_.scaled(textureSize(), crop_ ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio,
                    Qt::SmoothTransformation);
  QRectF place({}, QSizeF(scaled.size()) / kPixelsPerUnit);
  place.moveCenter(boundingRect().center());

  // A brush, because the edge of a clip is not smoothed.
  QBrush brush(scaled);
  // Moves the brush's origin to the picture's corner and shrinks its pixels back to units.
  brush.setTransform(QTransform::fromTranslate(place.x(), place.y())
                         .scale(1 / kPixelsPerUnit, 1 / kPixelsPerUnit));
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->setPen(Qt::NoPen);
  painter->setBrush(brush);
  painter->drawRoundedRect(place & boundingRect(), radius_, radius_);
}
