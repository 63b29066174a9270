#pragma once

#include <QtQml/qqml.h>

#include <QFont>

// The game's lettering, for views.
class Typeface : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  // One font for Latin, Arabic and emoji, so that a name may mix them.
  Q_INVOKABLE QFont Of(int size, bool bold) const;
  Q_INVOKABLE bool HasArabic(const QString& text) const;
  // By its first letter.
  Q_INVOKABLE bool IsRTL(const QString& text) const { return text.isRightToLeft(); }
  // Whether the text has letters, and all of them run the other way from its paragraph. A text
  // that mixes both ways is left to the paragraph.
  Q_INVOKABLE bool ReadsOtherWay(const QString& text, bool rightToLeftParagraph) const;
};
