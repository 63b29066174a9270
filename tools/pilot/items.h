#pragma once

#include <QQuickItem>

// What the pilot can tell about the items on the canvas. Boxes and points are in canvas units.
namespace items {

// Visible, not faded out, and at least partly on the canvas and inside whatever clips it.
QRectF VisibleBox(const QQuickItem& item, const QQuickItem& canvas);
// The named items that can be seen, from the back to the front.
QList<QQuickItem*> Named(QQuickItem& canvas);
// `path` is an objectName, or "Outer/Inner" for one somewhere inside the other. Of twins, the
// front one.
QQuickItem* Find(QQuickItem& canvas, const QString& path);
// Scrolls every flickable that holds the named item, shown but scrolled out of sight, until the
// item is in view, as a finger would. Whether anything moved.
bool ScrollIntoView(QQuickItem& canvas, const QString& path);
// Whether a picture from a file is still being decoded, off the main thread.
bool PicturesLoading(QQuickItem& canvas);
// Its own text, or else the first one inside it, without direction marks.
QString Text(const QQuickItem& item);
// The item that a press at this point would reach first.
QQuickItem* TapTarget(QQuickItem& canvas, QPointF point);
// Whether a press that lands on `target` counts as one on `item`. An item with no mouse area of
// its own, such as a label or a marble, is tapped through one of whatever it stands in.
bool Reaches(const QQuickItem* target, QQuickItem& item);
// The names from the outermost down, for messages.
QString Path(const QQuickItem& item);

}  // namespace items
