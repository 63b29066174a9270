/*
 * Adapts a UTF-16 matcher to Qt strings and leaves the searching to it. The constructor copies the
 * lists, while a search passes just a view of the caller's text. Results come back as spans or as
 * a new QString, so the caller's text is left as it was.
 */
#include "framework/profanity/profanity_matcher.h"

namespace {

std::vector<std::u16string> Texts(const QStringList& listTexts) {
  std::vector<std::u16string> texts;
  for (const QString& text : listTexts) texts.push_back(text.toStdU16String());
  return texts;
}

}  // namespace

ProfanityMatcher::ProfanityMatcher(const QStringList& listTexts, std::chrono::milliseconds budget)
    : matcher_(Texts(listTexts), budget) {
  for (const std::u16string& error : matcher_.Errors()) errors_ << profanity::ToQString(error);
}

bool ProfanityMatcher::Contains(const QString& text, ProfanityStrictness strictness) const {
  return matcher_.Contains(profanity::View(text), strictness);
}

ProfanityMatcher::Spans ProfanityMatcher::FindSpans(const QString& text,
                                                    ProfanityStrictness strictness) const {
  return matcher_.FindSpans(profanity::View(text), strictness);
}

QString ProfanityMatcher::Replace(const QString& text, ProfanityStrictness strictness) const {
  // The spans come from this very text, and FindSpans returns them sorted and disjoint, which
  // ApplyMask relies on.
  return ApplyMask(text, FindSpans(text, strictness));
}

QString ProfanityMatcher::ApplyMask(const QString& text, const Spans& spans) {
  return profanity::ToQString(profanity::Matcher::ApplyMask(profanity::View(text), spans));
}
