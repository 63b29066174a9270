/*
 * Answers profanity checks from one matcher, built on a worker thread from the text files of a
 * folder or directly from given lists. Every check goes through Matcher, which starts a load if
 * there has been none, waits for a pending one and then keeps its result. The state is shared
 * without a lock, so calls must stay on one thread.
 */
#include "framework/profanity/profanity_filter.h"

#include <QDir>
#include <algorithm>
#include <future>
#include <optional>

#include "engine/files.h"
#include "framework/library/vl_debug_logger.h"
#include "framework/profanity/profanity_matcher.h"

namespace {

const VlDebugLogger DebugLogger("[ProfanityFilter] ");

std::vector<ListText> ReadLists(const QString& folder) {
  std::vector<ListText> lists;
  for (const QFileInfo& entry : QDir(folder).entryInfoList({"*.txt"}, QDir::Files)) {
    // A file that can't be read is left out, and the others still load.
    if (const auto bytes = ReadFile(entry.filePath())) {
      lists.push_back({entry.completeBaseName(), QString::fromUtf8(*bytes)});
    }
  }
  // Fixes the order in which Select sees the lists.
  std::ranges::sort(lists, {}, &ListText::Name);
  return lists;
}

ProfanityMatcher Load(const QString& folder) {
  QStringList texts;
  for (const ListText& list : ProfanityListDirectives::Select(ReadLists(folder))) {
    texts << list.Text;
  }
  return ProfanityMatcher(texts);
}

void Report(const ProfanityMatcher& matcher) {
  for (const QString& error : matcher.Errors()) {
    DebugLogger.LogError("Skipped bad list entry: " + error);
  }
  if (matcher.EntryCount() == 0) {
    DebugLogger.LogError(
        "No word-list entries were loaded, so nothing will be flagged. Install word lists as .txt "
        "files in the content folder \"ProfanityLists\".");
  }
}

// Made at first use, so that at exit it waits for the worker before anything that one uses is gone.
std::future<ProfanityMatcher>& Loading() {
  static std::future<ProfanityMatcher> loading;
  return loading;
}

std::optional<ProfanityMatcher> current;

const ProfanityMatcher& Matcher() {
  if (!current && !Loading().valid()) ProfanityFilter::Reload();
  // `get` leaves the future invalid, so each load is taken over and reported once. Until then a
  // reload leaves the earlier matcher in `current`.
  if (Loading().valid()) {
    current = Loading().get();
    Report(*current);
  }
  return *current;
}

}  // namespace

bool ProfanityFilter::ContainsProfanity(const QString& text, ProfanityStrictness strictness) {
  return Matcher().Contains(text, strictness);
}

QString ProfanityFilter::ReplaceProfanity(const QString& text, ProfanityStrictness strictness) {
  return Matcher().Replace(text, strictness);
}

std::vector<profanity::Span> ProfanityFilter::FindProfanity(const QString& text,
                                                            ProfanityStrictness strictness) {
  return Matcher().FindSpans(text, strictness);
}

// Works from the spans alone, so it neither loads lists nor waits for them.
QString ProfanityFilter::MaskSpans(const QString& text, const std::vector<profanity::Span>& spans) {
  return ProfanityMatcher::ApplyMask(text, spans);
}

int ProfanityFilter::EntryCount() { return Matcher().EntryCount(); }

void ProfanityFilter::Reload() {
  // Assigning over a future from `std::async` waits for its worker, so a reload during a load
  // blocks until the earlier one ends.
  Loading() = std::async(std::launch::async, Load, Content::Path("ProfanityLists"));
}

void ProfanityFilter::Initialize(const QStringList& listTexts) {
  // Drops a pending load, which Matcher would otherwise put in place of the given lists.
  Loading() = {};
  current.emplace(listTexts);
}
