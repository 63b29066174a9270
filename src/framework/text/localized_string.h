#pragma once

#include <QString>
#include <QStringList>
#include <utility>

#include "engine/record.h"

// A text in both languages. Mind the order: the constructor takes the Arabic first.
struct LocalizedString {
  LocalizedString() = default;
  LocalizedString(QString arabic, QString english)
      : Arabic(std::move(arabic)), English(std::move(english)) {}

  QString Current() const;
  // Indexed by language, as views and catalogue records hold them.
  QStringList Texts() const { return {English, Arabic}; }

  bool operator==(const LocalizedString&) const = default;

  QString Arabic;
  QString English;
  RECORD(LocalizedString, Arabic, English)
};
