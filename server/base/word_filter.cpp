/*
 * Loads the word lists on another thread, so construction does not wait for them, and then masks
 * or detects listed words. The first call that needs the matcher blocks until the load ends. Text
 * is searched as UTF-16 and handed back as UTF-8.
 */
#include "server/base/word_filter.h"

#include <iostream>

#include "game/common/word_filter.h"
#include "game/common/word_letters.h"

namespace server {
namespace {

constexpr auto kStrictness = profanity::Strictness::Strict;

std::shared_ptr<const profanity::Matcher> Load(const std::filesystem::path& folder) {
  std::vector<std::u16string> texts;
  for (profanity::ListFile& list : profanity::ReadListFolder(folder.string())) {
    texts.push_back(std::move(list.text));
  }
  auto matcher = std::make_shared<const profanity::Matcher>(texts);
  // A bad entry is only reported; the others still work.
  for (const std::u16string& error : matcher->Errors()) {
    std::cerr << "Skipped a bad word-list entry: " << profanity::ToUtf8(error) << '\n';
  }
  if (matcher->EntryCount() == 0) {
    std::cerr << "No word lists in " << folder << ", so no text is masked or refused.\n";
  }
  return matcher;
}

}  // namespace

WordFilter::WordFilter(const std::filesystem::path& folder)
    : matcher_(std::async(std::launch::async, Load, folder).share()) {}

// Unlike get, wait does not rethrow a failed load, which must not leave a destructor.
WordFilter::~WordFilter() { matcher_.wait(); }

// A load that threw throws again here, on every call.
const profanity::Matcher& WordFilter::Matcher() const { return *matcher_.get(); }

std::string WordFilter::Masked(std::string_view text) const {
  const std::u16string units = profanity::FromUtf8(text);
  const profanity::Matcher::Spans spans = Matcher().FindSpans(units, kStrictness);
  // Without a match the caller's bytes come back as they were, not converted twice.
  if (spans.empty()) return std::string(text);
  return profanity::ToUtf8(profanity::Matcher::ApplyMask(units, spans));
}

bool WordFilter::Offends(std::string_view text) const {
  return Matcher().Contains(profanity::FromUtf8(text), kStrictness);
}

int WordFilter::EntryCount() const { return Matcher().EntryCount(); }

}  // namespace server
