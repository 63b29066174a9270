/*
 * Draws sprites through Qt Quick's scene graph, with one short chain of nodes for each sprite that
 * has a texture. At each update the subclass is asked for its list, which is matched by position
 * to the nodes of the last one; nodes are added or deleted at the end. The root node caches
 * textures by picture, tint and number of halvings, and the image nodes only borrow them.
 */
#include "engine/sprite_item.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <cmath>
#include <map>
#include <memory>

#include "engine/files.h"

namespace {

constexpr double kBakedDensity = Content::kBakedDensity;
constexpr int kMostHalvings = 2;

// Multiplying also paints the tint into transparent pixels, so the second step cuts the result
// back to the picture's own alpha.
QImage Tinted(const QImage& image, QRgb tint) {
  QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&result);
  painter.setCompositionMode(QPainter::CompositionMode_Multiply);
  painter.fillRect(result.rect(), QColor(tint));
  painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  painter.drawImage(0, 0, image);
  return result;
}

// Linear filtering skips pixels once a picture shrinks to less than half.
int Halvings(const QTransform& transform, double pixel_ratio) {
  // The lengths of the two transformed axes do not depend on rotation, and taking the larger keeps
  // a picture squeezed in one direction sharp in the other.
  const double scale = std::max(std::hypot(transform.m11(), transform.m12()),
                                std::hypot(transform.m21(), transform.m22()));
  // A picture shown at a quarter of its baked size gives 4 and so two halvings; at a third it
  // gives one. The lower bound avoids dividing by zero, and an enlarged picture has a negative
  // logarithm, which is raised to 0.
  const double shrink = kBakedDensity / std::max(scale * pixel_ratio, 0.01);
  return std::clamp(int(std::log2(shrink)), 0, kMostHalvings);
}

// Keeps the textures, so that they end on the thread that made them.
class SpriteList : public QSGNode {
 public:
  explicit SpriteList(QQuickWindow* window) : window_(window) {}

  void Show(const std::vector<Sprite>& sprites, const QTransform& to_item) {
    QSGNode* slot = firstChild();
    for (const Sprite& sprite : sprites) {
      const QTransform transform = sprite.transform * to_item;
      const Texture& texture = Find(sprite, Halvings(transform, window_->devicePixelRatio()));
      // A picture that failed to load takes no node, and the next sprite moves up into its place.
      if (!texture.pixels) continue;
      if (!slot) slot = AddSlot(texture);
      Fill(slot, texture, transform, sprite.opacity);
      slot = slot->nextSibling();
    }
    while (slot) delete std::exchange(slot, slot->nextSibling());
  }

 private:
  struct Texture {
    std::unique_ptr<QSGTexture> pixels;
    QRectF box;
  };

  const Texture& Find(const Sprite& sprite, int halvings) {
    // The entry is made before the picture is read, so a missing one stays as an empty texture and
    // warns once per key, not at every redraw.
    auto [entry, is_new] = textures_.try_emplace({sprite.picture, sprite.tint, halvings});
    if (!is_new) return entry->second;
    QImage image(Content::Picture(sprite.picture).toLocalFile());
    if (image.isNull()) {
      qWarning() << "No such picture:" << sprite.picture;
      return entry->second;
    }
    // Measured before the image is reduced, so that the sprite keeps its size on screen whichever
    // texture is picked.
    const QSizeF size = QSizeF(image.size()) / kBakedDensity;
    if (halvings > 0) {
      // A picture one pixel high would otherwise round to a height of zero.
      image = image.scaled((image.size() / (1 << halvings)).expandedTo({1, 1}),
                           Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (sprite.tint != Sprite().tint) image = Tinted(image, sprite.tint);
    entry->second.pixels.reset(window_->createTextureFromImage(image));
    entry->second.box = QRectF(QPointF(-size.width() / 2, -size.height() / 2), size);
    return entry->second;
  }

  QSGNode* AddSlot(const Texture& texture) {
    QSGImageNode* image = window_->createImageNode();
    image->setFiltering(QSGTexture::Linear);
    // An image node needs a texture before it joins the scene.
    image->setTexture(texture.pixels.get());
    auto* fade = new QSGOpacityNode;
    auto* place = new QSGTransformNode;
    fade->appendChildNode(image);
    place->appendChildNode(fade);
    appendChildNode(place);
    return place;
  }

  static void Fill(QSGNode* slot, const Texture& texture, const QTransform& transform,
                   double opacity) {
    // The casts rely on the order in which AddSlot nests the nodes: transform, opacity, image.
    auto* place = static_cast<QSGTransformNode*>(slot);
    auto* fade = static_cast<QSGOpacityNode*>(place->firstChild());
    auto* image = static_cast<QSGImageNode*>(fade->firstChild());
    if (const QMatrix4x4 matrix(transform); matrix != place->matrix()) place->setMatrix(matrix);
    fade->setOpacity(opacity);
    if (image->texture() != texture.pixels.get()) image->setTexture(texture.pixels.get());
    // The source is in texture pixels, which change with the halvings, while the target below is
    // in the item's units.
    image->setSourceRect(QRectF({}, texture.pixels->textureSize()));
    image->setRect(texture.box);
  }

  QQuickWindow* window_;
  std::map<std::tuple<QString, QRgb, int>, Texture> textures_;
};

}  // namespace

SpriteItem::SpriteItem(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
  for (auto change : {&QQuickItem::widthChanged, &QQuickItem::heightChanged}) {
    connect(this, change, this, &QQuickItem::update);
  }
  connect(this, &SpriteItem::zoomChanged, this, &QQuickItem::update);
}

QSGNode* SpriteItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  // Without an old node, a new list starts with no textures. Qt calls this while the main thread
  // waits, so Sprites may read the item's state.
  auto* list = old ? static_cast<SpriteList*>(old) : new SpriteList(window());
  // Points are scaled first and then moved: in an item of 200 by 100 at zoom 2, a sprite at 10, 0
  // lands at 120, 50.
  list->Show(Sprites(), QTransform::fromTranslate(width() / 2, height() / 2).scale(zoom_, zoom_));
  return list;
}
