#include "framework/widgets/input_field.h"

#include <algorithm>

namespace {

// Western digits as they are, and the Arabic keyboard's as the Western ones of the same value;
// nothing else, the Persian forms included.
QString WesternDigits(const QString& text) {
  constexpr char16_t kArabicZero = 0x0660, kArabicNine = 0x0669;
  QString digits;
  for (QChar letter : text) {
    const char16_t code = letter.unicode();
    if (code >= u'0' && code <= u'9') digits += letter;
    if (code >= kArabicZero && code <= kArabicNine) digits += QChar(u'0' + (code - kArabicZero));
  }
  return digits;
}

}  // namespace

void InputField::Edit(const QString& typed) {
  const bool numeric = contentType() == IntegerNumber || contentType() == Pin;
  const QString edited = WithinLimit(numeric ? WesternDigits(typed) : typed);
  if (edited == text()) return;
  set_text(edited);
  onValueChanged.Raise(edited);
}

QString InputField::WithinLimit(QString edited) const {
  const qsizetype excess = edited.size() - characterLimit();
  if (characterLimit() <= 0 || excess <= 0) return edited;

  // The cut is made at the end of what was inserted, so that the text after the caret survives.
  const auto [old_start, new_start] = std::ranges::mismatch(text_, std::as_const(edited));
  const auto kept_tail = std::mismatch(text_.crbegin(), std::reverse_iterator(old_start),
                                       edited.crbegin(), std::reverse_iterator(new_start));
  qsizetype end = std::max<qsizetype>(excess, edited.crend() - kept_tail.second);
  qsizetype start = end - excess;
  if (start > 0 && edited.at(start).isLowSurrogate()) --start;
  if (end < edited.size() && edited.at(end).isLowSurrogate()) ++end;
  return edited.remove(start, end - start);
}
