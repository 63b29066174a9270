#pragma once

#include <QImage>
#include <QQuickPaintedItem>

#include "engine/view_state.h"

// Makes the type known to QML's tools, so that a screen can have a picture as a property.
struct ImageValue {
  Q_GADGET
  QML_FOREIGN(QImage)
  QML_ANONYMOUS
};

// Shows a picture that a class holds as a `QImage`: a photo, a download, a splash.
class TextureView : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  VIEW_INPUT(QImage, image)
  // Covers the whole item, cutting off what does not fit, instead of fitting inside it.
  VIEW_INPUT(bool, crop)
  // Of the item's corners. Half its width makes a disc.
  VIEW_INPUT(double, radius)

 public:
  explicit TextureView(QQuickItem* parent = nullptr);

  void paint(QPainter* painter) override;

 private:
  void Repaint();
};
