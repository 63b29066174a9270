/*
 * Answers from the live item tree what a player could see and press at this moment; nothing is
 * kept between calls, so a pointer found here holds only while the scene keeps the item. Searches
 * go through Walk in painting order and let later matches overwrite earlier ones, which leaves the
 * front one. VisibleBox is the common test of being seen, with an empty box for no. Only
 * ScrollIntoView changes the scene.
 */
#include "tools/pilot/items.h"

#include <algorithm>
#include <cmath>

#include "engine/view/stage.h"

namespace items {
namespace {

// Compared with the product of the opacities up the tree: 0.2 inside 0.2 gives 0.04, which counts
// as unseen.
constexpr double kFaintestVisible = 0.05;

// Calls `visit` on the visible items in the order in which they are painted.
void Walk(QQuickItem& item, const std::function<void(QQuickItem&)>& visit) {
  // Returning here leaves out everything inside the item as well.
  if (!item.isVisible() || Stage::IsSetAside(item)) return;
  QList<QQuickItem*> children = item.childItems();
  // Siblings of equal z must keep their order, since the later one is painted on top. Children
  // with a negative z are painted beneath their parent, hence the two loops around `visit`.
  std::ranges::stable_sort(children, {}, &QQuickItem::z);
  for (QQuickItem* child : children) {
    if (child->z() < 0) Walk(*child, visit);
  }
  visit(item);
  for (QQuickItem* child : children) {
    if (child->z() >= 0) Walk(*child, visit);
  }
}

// Compares from the innermost name outwards and uses up its own copy of the list. Other items may
// lie between: "Shop/Buy" matches a Buy in a Row in Shop.
bool Matches(const QQuickItem& item, QStringList names) {
  if (item.objectName() != names.takeLast()) return false;
  for (const QQuickItem* outer = item.parentItem(); outer && !names.isEmpty();
       outer = outer->parentItem()) {
    if (outer->objectName() == names.last()) names.removeLast();
  }
  return names.isEmpty();
}

bool TakesPresses(const QQuickItem& item) {
  // A label claims the button for links that it may hold, and then lets the press pass.
  return item.isEnabled() && (item.acceptedMouseButtons() & Qt::LeftButton) &&
         !item.inherits("QQuickText");
}

// Looks at the ancestors only; whether the point is in the item itself is for the caller to test.
bool IsClippedAt(const QQuickItem& item, QPointF scene_point) {
  for (const QQuickItem* outer = item.parentItem(); outer; outer = outer->parentItem()) {
    if (outer->clip() && !outer->contains(outer->mapFromScene(scene_point))) return true;
  }
  return false;
}

}  // namespace

QRectF VisibleBox(const QQuickItem& item, const QQuickItem& canvas) {
  if (!item.isVisible()) return {};
  const auto box_of = [&](const QQuickItem& any) {
    return any.mapRectToItem(&canvas, QRectF({}, any.size()));
  };
  QRectF box = box_of(item) & box_of(canvas);
  double opacity = 1;
  // Goes on beyond the canvas to the root, so a fade or a clip on any ancestor counts.
  for (const QQuickItem* outer = &item; outer; outer = outer->parentItem()) {
    opacity *= outer->opacity();
    if (outer->clip()) box &= box_of(*outer);
  }
  return opacity < kFaintestVisible ? QRectF() : box;
}

QList<QQuickItem*> Named(QQuickItem& canvas) {
  QList<QQuickItem*> named;
  Walk(canvas, [&](QQuickItem& item) {
    if (!item.objectName().isEmpty() && !VisibleBox(item, canvas).isEmpty()) named << &item;
  });
  return named;
}

QQuickItem* Find(QQuickItem& canvas, const QString& path) {
  const QStringList names = path.split('/');
  QQuickItem* found = nullptr;
  Walk(canvas, [&](QQuickItem& item) {
    if (Matches(item, names) && !VisibleBox(item, canvas).isEmpty()) found = &item;
  });
  return found;
}

bool ScrollIntoView(QQuickItem& canvas, const QString& path) {
  const QStringList names = path.split('/');
  QQuickItem* wanted = nullptr;
  Walk(canvas, [&](QQuickItem& item) {
    // No VisibleBox test here, unlike in Find: an item scrolled out of sight has an empty box and
    // is just what is wanted.
    if (Matches(item, names)) wanted = &item;
  });
  bool moved = false;
  for (QQuickItem* outer = wanted ? wanted->parentItem() : nullptr; outer;
       outer = outer->parentItem()) {
    if (!outer->inherits("QQuickFlickable")) continue;
    // Inner flickables move first, and the box is mapped afresh for each outer one, so it takes in
    // the scrolling already done.
    const QRectF box = wanted->mapRectToItem(outer, QRectF({}, wanted->size()));
    const auto scroll = [&](const char* axis, double start, double end, double view,
                            const char* origin, const char* extent) {
      const double at = outer->property(axis).toDouble();
      double to = at;
      // In a view of 100, an item from 250 to 290 moves by 190 and ends at the far edge; one from
      // 150 to 400 is too long to fit and moves by 150, to show its start.
      if (end > view) to += std::min(end - view, start);  // Its start stays in view.
      if (start < 0) to += start;
      const double first = outer->property(origin).toDouble();
      // The inner max is for content shorter than the view, where the upper bound would fall below
      // the lower one and std::clamp would be undefined.
      to =
          std::clamp(to, first, std::max(first, first + outer->property(extent).toDouble() - view));
      // Less than half a unit counts as no move, so that Pilot::ScrollTo does not spend frames on
      // it.
      if (std::abs(to - at) < 0.5) return;
      outer->setProperty(axis, to);
      moved = true;
    };
    scroll("contentY", box.top(), box.bottom(), outer->height(), "originY", "contentHeight");
    scroll("contentX", box.left(), box.right(), outer->width(), "originX", "contentWidth");
  }
  return moved;
}

bool PicturesLoading(QQuickItem& canvas) {
  constexpr int kLoading = 2;  // QQuickImageBase::Loading
  bool loading = false;
  Walk(canvas, [&](QQuickItem& item) {
    // Our own pictures, baked or in the cache; a download may never come.
    const QUrl source = item.property("source").toUrl();
    loading |= item.inherits("QQuickImageBase") && item.property("status").toInt() == kLoading &&
               (source.isLocalFile() || source.scheme() == "image");
  });
  return loading;
}

QString Text(const QQuickItem& item) {
  static const QRegularExpression marks("[\\x{200E}\\x{200F}\\x{2066}-\\x{2069}]");
  QString text = item.property("text").toString().remove(marks);
  for (const QQuickItem* child : item.childItems()) {
    // The first non-empty text wins, searched depth first in child order, not in painting order.
    if (text.isEmpty() && child->isVisible()) text = Text(*child);
  }
  return text;
}

QQuickItem* TapTarget(QQuickItem& canvas, QPointF point) {
  const QPointF scene_point = canvas.mapToScene(point);
  QQuickItem* target = nullptr;
  Walk(canvas, [&](QQuickItem& item) {
    if (TakesPresses(item) && item.contains(item.mapFromScene(scene_point)) &&
        !IsClippedAt(item, scene_point)) {
      target = &item;
    }
  });
  return target;
}

bool Reaches(const QQuickItem* target, QQuickItem& item) {
  if (!target) return false;
  if (target == &item || item.isAncestorOf(target)) return true;
  bool has_own = false;
  // Walk visits `item` too, so an item that is a mouse area counts as having its own.
  Walk(item, [&](QQuickItem& inner) { has_own |= inner.inherits("QQuickMouseArea"); });
  // For a label beside the mouse area of a button, the target's parent is the button, which also
  // holds the label, so the tap counts.
  return !has_own && target->parentItem()->isAncestorOf(&item);
}

// Nameless items are left out, which gives a path of the form that Find takes.
QString Path(const QQuickItem& item) {
  QStringList names;
  for (const QQuickItem* outer = &item; outer; outer = outer->parentItem()) {
    if (!outer->objectName().isEmpty()) names.prepend(outer->objectName());
  }
  return names.join('/');
}

}  // namespace items
