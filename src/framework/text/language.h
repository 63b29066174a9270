#pragma once

#include <QStringList>

#include "engine/callback.h"

// The language of the interface, kept in the stored setting "Language".
class Language {
 public:
  enum Id { English = 0, Arabic = 1 };

  static inline const QStringList LanguageAbbriv = {"En", "Ar"};

  // Raised by every switch, in this order: screens refresh the texts they hold, then views read
  // theirs again and mirror.
  static inline Event<> updateLanguage;
  static inline Event<> updateLayout;

  static int Current();
  static bool IsArabic() { return Current() == Arabic; }
  // False until the first `Set` of an installation; until then the system's language is current.
  static bool IsChosen();
  static int System();
  // Stores the language and changes the open screens at once.
  static void Set(int language);

  static QString Pick(const QString& english, const QString& arabic);
  // From texts indexed by language. A list that is too short gives its last text.
  static QString Pick(const QStringList& texts, int language = Current());
};
