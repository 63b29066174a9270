/*
 * Lets QML reach the engine's text and picture functions through two singletons that keep no
 * fields of their own and pass their arguments on, adapting types where QML needs it.
 */
#pragma once

#include <QtQml/qqml.h>

#include "engine/files.h"
#include "engine/text.h"

// engine/text.h, for views.
class Markup : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  Q_INVOKABLE QString toHtml(const QString& markup, double font_size) const {
    return MarkupToHtml(markup, font_size);
  }
  Q_INVOKABLE QString toStyled(const QString& markup, double font_size) const {
    return MarkupToStyledText(markup, font_size);
  }
  Q_INVOKABLE QString escaped(const QString& text) const { return EscapeMarkup(text); }
  Q_INVOKABLE QString name(const QString& name) const { return IsolateName(name); }
  Q_INVOKABLE QString number(const QString& number) const { return IsolateNumber(number); }
  // Text that does not parse gives a transparent colour, so a binding still gets a valid value.
  Q_INVOKABLE QColor color(const QString& text) const {
    return ParseColor(text).value_or(Qt::transparent);
  }
};

// The baked pictures, for views.
class Art : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  Q_INVOKABLE QUrl url(const QString& name) const { return Content::Picture(name); }
  Q_INVOKABLE bool has(const QString& name) const { return Content::HasPicture(name); }
  Q_INVOKABLE QSizeF size(const QString& name) const { return Content::PictureSize(name); }
  // Takes the baked size as size() returns it and rounds it to whole pixels: 99.6 by 40.2 becomes
  // 100 by 40.
  Q_INVOKABLE QSize decodedSize(QSizeF baked, QSizeF drawn, double pixels_per_unit) const {
    return Content::DecodedSize(baked.toSize(), drawn, pixels_per_unit);
  }
};
