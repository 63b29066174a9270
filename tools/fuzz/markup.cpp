// Markup gives only the tags that the converter writes, and escaped text gives none but line
// breaks.

#include <QRegularExpression>

#include "engine/text.h"
#include "tools/fuzz/fuzz.h"

void Try(std::string_view bytes) {
  static const QRegularExpression ownTag(
      R"(</?[biu]>|<br>|</span>|<span style="[^"<>]*">|)"
      R"(<img src="file:[^"<>]*/art/icons/[\w/-]+\.png"[^<>]*>)");
  const QString text = QString::fromUtf8(bytes.data(), bytes.size());
  REQUIRE(!MarkupToHtml(text, 20).remove(ownTag).contains('<'));
  REQUIRE(!MarkupToHtml(EscapeMarkup(text), 20).remove("<br>").contains('<'));

  if (const auto color = ParseColor(text)) REQUIRE(ParseColor(ColorText(*color)) == color);
  Format(text, -7, 2.5, text);
}
