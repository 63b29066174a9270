/*
 * Reads a picture's size from its file once per name and answers later calls from a table.
 */
#include "engine/view/view_functions.h"

#include <QHash>
#include <QImageReader>

QSizeF Art::size(const QString& name) const {
  static QHash<QString, QSizeF> sizes;
  const auto known = sizes.constFind(name);
  if (known != sizes.constEnd()) return *known;
  const QSize size =
      name.isEmpty() ? QSize() : QImageReader(Content::Picture(name).toLocalFile()).size();
  // An empty name or unreadable picture is kept as 0 by 0, so it isn't tried again.
  return *sizes.insert(name, size.isValid() ? QSizeF(size) : QSizeF(0, 0));
}
