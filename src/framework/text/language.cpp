#include "framework/text/language.h"

#include <QLocale>
#include <algorithm>

#include "engine/stored_settings.h"
#include "engine/text.h"

namespace {

constexpr char kSettingKey[] = "Language";

// Texts filled with a date name its month in the language they are written in.
const bool kDatesFollowTheLanguage = (FollowLanguageForDates(&Language::IsArabic), true);

}  // namespace

int Language::Current() {
  const int stored = StoredSettings::GetInt(kSettingKey, -1);
  return stored == English || stored == Arabic ? stored : System();
}

// A stored value that is neither language, say from a damaged or foreign file, was never a choice.
bool Language::IsChosen() {
  const int stored = StoredSettings::GetInt(kSettingKey, -1);
  return stored == English || stored == Arabic;
}

int Language::System() {
  return QLocale::system().language() == QLocale::Arabic ? Arabic : English;
}

void Language::Set(int language) {
  StoredSettings::SetInt(kSettingKey, language);
  updateLanguage.Raise();
  updateLayout.Raise();
}

QString Language::Pick(const QString& english, const QString& arabic) {
  return IsArabic() ? arabic : english;
}

QString Language::Pick(const QStringList& texts, int language) {
  return texts.isEmpty() ? QString() : texts[std::clamp<qsizetype>(language, 0, texts.size() - 1)];
}
