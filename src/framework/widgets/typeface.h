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
};
