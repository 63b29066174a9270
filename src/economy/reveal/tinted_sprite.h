/*
 * Gives the scene a picture in a chosen colour, as at most one sprite, and asks for a redraw
 * whenever picture or tint changes.
 */
#pragma once

#include "engine/sprite_item.h"
#include "engine/view_state.h"

// A baked picture multiplied by a colour, drawn around the item's centre.
class TintedSprite : public SpriteItem {
  Q_OBJECT
  QML_ELEMENT
  VIEW_INPUT(QString, picture)
  VIEW_INPUT(QColor, tint)

 public:
  explicit TintedSprite(QQuickItem* parent = nullptr) : SpriteItem(parent) {
    connect(this, &TintedSprite::pictureChanged, this, &QQuickItem::update);
    connect(this, &TintedSprite::tintChanged, this, &QQuickItem::update);
  }

 private:
  std::vector<Sprite> Sprites() const override {
    // Without a name there is nothing to draw, so no sprite is returned.
    if (picture().isEmpty()) return {};
    return {{.picture = picture(), .tint = tint().rgba()}};
  }
};
