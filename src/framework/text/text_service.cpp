/*
 * Gives views their texts and formatted numbers. Where a method takes a language, it is handed on
 * to Language::Pick, which clamps it to the texts there are. The `language` property follows
 * updateLayout, which Language::Set raises after updateLanguage, so it changes once the
 * subscribers of that first event have been told.
 */
#include "framework/text/text_service.h"

#include "engine/text.h"
#include "framework/library/extensions.h"
#include "framework/text/language.h"
#include "framework/text/string_extension.h"
#include "framework/text/translation.h"

// The event is raised by a switch only, so the starting value has to be read here.
TextService::TextService() : language_(Language::Current()) {
  Language::updateLayout.Subscribe(this, [this] { set_language(Language::Current()); });
}

QString TextService::Lookup(const QString& key, int language) const {
  return Pick(Translation::GetLocalized(key).Texts(), language);
}

QString TextService::Pick(const QStringList& texts, int language) const {
  // Fixes the letters of the picked text; the K formats below go to Language::Pick directly and
  // skip this.
  return FixLetters(Language::Pick(texts, language));
}

QString TextService::Days(int count, int language) const {
  return Pick(Extensions::ToAbsoluteDaysStrings(count), language);
}

QString TextService::Format(const QString& pattern, const QVariantList& arguments) const {
  return FormatList(pattern, arguments);
}

QString TextService::KFormat(int value, int language) const {
  return Language::Pick(Extensions::ToKFormatStrings(value), language);
}

QString TextService::AddedKFormat(qint64 value, int language) const {
  return Language::Pick(Extensions::ToAddedKFormatStrings(value), language);
}

QString TextService::LongKFormat(qint64 value, int language) const {
  return Language::Pick(Extensions::ToKFormatStrings(value), language);
}

QString TextService::Commas(qint64 value) const { return Extensions::CommaNumber(value); }

QString TextService::Grouped(const QString& text, int length, const QString& separator) const {
  return Extensions::SplitBy(text, separator, length);
}

// The leading `::` reaches the free function; without it the method would call itself without end.
QString TextService::IsolateName(const QString& name) const { return ::IsolateName(name); }

QString TextService::IsolateNumber(const QString& number) const { return ::IsolateNumber(number); }
