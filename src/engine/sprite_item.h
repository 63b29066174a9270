#pragma once

#include <QtQml/qqml.h>

#include <QColor>
#include <QQuickItem>
#include <QTransform>
#include <vector>

// A baked picture, centred on the origin of its transform.
struct Sprite {
  QString picture;
  QTransform transform;
  double opacity = 1;
  QRgb tint = 0xffffffff;  // Multiplies the picture.
};

// Draws a changing list of sprites around its own centre. It uses no shader of its own, so the
// software renderer shows the same as a graphics card.
class SpriteItem : public QQuickItem {
  Q_OBJECT
  QML_ANONYMOUS
  // Unlike `scale`, this also picks smaller textures, which keeps small drawings smooth.
  Q_PROPERTY(double zoom MEMBER zoom_ NOTIFY zoomChanged)

 public:
  explicit SpriteItem(QQuickItem* parent = nullptr);

 signals:
  void zoomChanged();

 protected:
  // Back to front. Call `update` when the answer changes.
  virtual std::vector<Sprite> Sprites() const = 0;

 private:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

  double zoom_ = 1;
};
