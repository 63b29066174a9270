/*
 * Caches whether the attached item can be seen and signals only when the answer flips; the item's
 * signals and Stage::SightChanged prompt a fresh look.
 */
#include "engine/view/sight.h"

#include "engine/view/stage.h"

Sight::Sight(QObject* attached) : QObject(attached), item_(qobject_cast<QQuickItem*>(attached)) {
  seen_ = Find();
  if (!item_) return;
  connect(item_, &QQuickItem::visibleChanged, this, &Sight::Update);
  connect(item_, &QQuickItem::parentChanged, this, &Sight::Update);
  Stage::SightChanged.Subscribe(this, [this] { Update(); });
}

// Most items that play while seen are hidden, and answer at once.
bool Sight::Find() const {
  if (!item_) return true;
  if (!item_->isVisible()) return false;
  // IsSetAside holds only for views directly on the canvas, so the walk climbs from the item
  // through its parents.
  for (const QQuickItem* above = item_; above; above = above->parentItem()) {
    if (Stage::IsSetAside(*above)) return false;
  }
  return true;
}

void Sight::Update() {
  const bool seen = Find();
  if (seen == seen_) return;
  seen_ = seen;
  emit seenChanged();
}
