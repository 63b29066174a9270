// Any text against the shipped word lists: what is found lies inside it, in order.

#include <QDir>

#include "framework/profanity/profanity_matcher.h"
#include "tools/fuzz/fuzz.h"

namespace {

QStringList ShippedLists() {
  std::vector<ListText> lists;
  for (const QFileInfo& entry : QDir(CONTENT_SOURCE "/ProfanityLists").entryInfoList({"*.txt"})) {
    QFile file(entry.filePath());
    REQUIRE(file.open(QIODevice::ReadOnly));
    lists.push_back({entry.completeBaseName(), file.readAll()});
  }
  QStringList texts;
  for (const ListText& list : ProfanityListDirectives::Select(lists)) texts << list.Text;
  REQUIRE(!texts.isEmpty());
  return texts;
}

}  // namespace

void Try(std::string_view bytes) {
  static const ProfanityMatcher matcher(ShippedLists());
  // As UTF-16 the bytes can hold what UTF-8 cannot: half of a surrogate pair.
  const QString text = bytes.starts_with('\xFF')
                           ? QString(reinterpret_cast<const QChar*>(bytes.data()), bytes.size() / 2)
                           : QString::fromUtf8(bytes.data(), bytes.size());
  const auto strictness = static_cast<ProfanityStrictness>(bytes.size() % 3);
  const ProfanityMatcher::Spans spans = matcher.FindSpans(text, strictness);
  qsizetype reached = 0;
  for (const auto& [start, end] : spans) {
    REQUIRE(reached <= start && start < end && end <= text.size());
    reached = end;
  }
  REQUIRE(matcher.Contains(text, strictness) == !spans.empty());
  ProfanityMatcher::ApplyMask(text, spans);
}
