#include "framework/text/language.h"

#include <algorithm>

#include "engine/stored_settings.h"

namespace {

constexpr char kSettingKey[] = "Language";

}  // namespace

int Language::Current() {
  return std::clamp<int>(StoredSettings::GetInt(kSettingKey, Arabic), English, Arabic);
}

bool Language::IsChosen() { return StoredSettings::HasKey(kSettingKey); }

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
