#pragma once

#include <QtQml/qqml.h>

#include <QVariantList>

#include "engine/view_state.h"

// What stands behind `Tr`, which is what views use: a binding does not notice what a C++ function
// reads, so `Tr` reads `language` itself and passes it in.
class TextService : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  VIEW_STATE(int, language)

 public:
  TextService();

  Q_INVOKABLE QString Lookup(const QString& key, int language) const;
  Q_INVOKABLE QString Pick(const QStringList& texts, int language) const;
  Q_INVOKABLE QString Days(int count, int language) const;
  Q_INVOKABLE QString Format(const QString& pattern, const QVariantList& arguments) const;
  Q_INVOKABLE QString KFormat(int value, int language) const;
  Q_INVOKABLE QString LongKFormat(qint64 value, int language) const;
  Q_INVOKABLE QString AddedKFormat(qint64 value, int language) const;
  Q_INVOKABLE QString Commas(qint64 value) const;
  Q_INVOKABLE QString Grouped(const QString& text, int length, const QString& separator) const;
  Q_INVOKABLE QString IsolateName(const QString& name) const;
  Q_INVOKABLE QString IsolateNumber(const QString& number) const;
};
