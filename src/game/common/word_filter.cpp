/*
 * Loads word lists, compiles them and searches texts for their entries. `Matcher` gets its lists
 * from `ListCache`, which has `BuildList` compile a text when no live copy exists. Each query then
 * makes its own `Search`: it normalizes the input, scans it chunk by chunk and afterwards in the
 * windows of `MixedWindows`, and maps matches back to positions in the input. Matches covered by
 * allow entries are dropped, and the rest are merged. The cache is the one state that matchers
 * share and change, under its mutex, so searches need no lock.
 */
#include "game/common/word_filter.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>

#include "game/common/word_entries.h"
#include "game/common/word_text.h"

namespace profanity {
namespace {

// The lines are views into `text`, which has to outlive them.
std::vector<TextView> TrimmedLines(TextView text) {
  std::vector<TextView> lines = SplitAll(text, u'\n');
  for (TextView& line : lines) line = Trimmed(line);
  return lines;
}

}  // namespace

Text ReadDirective(TextView text, TextView directive) {
  for (const TextView line : TrimmedLines(text)) {
    // The first such line decides, even if its value is empty; a later one is not consulted.
    if (line.starts_with(directive)) return Text(Trimmed(line.substr(directive.size())));
  }
  return {};
}

bool HasReplaces(TextView text) { return !ReadDirective(text, u"@replaces=").empty(); }

std::vector<Text> ReplacedNames(const std::vector<ListFile>& lists) {
  std::vector<Text> names;
  for (const ListFile& list : lists) {
    if (HasReplaces(list.text)) names.push_back(ReadDirective(list.text, u"@replaces="));
  }
  return names;
}

std::vector<ListFile> SelectLists(std::vector<ListFile> lists) {
  std::vector<Text> replaced = ReplacedNames(lists);
  for (Text& name : replaced) name = ToLower(name);
  // A list with a "@replaces=" line of its own stays, so its claim holds too: if A replaces B and
  // B replaces C, then A and B remain and C goes. Names are compared in lower case.
  std::erase_if(lists, [&](const ListFile& list) {
    return !HasReplaces(list.text) &&
           std::ranges::find(replaced, ToLower(list.name)) != replaced.end();
  });
  return lists;
}

std::vector<ListFile> ReadListFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<ListFile> lists;
  std::error_code error;
  // With the error code, a folder that cannot be opened yields no lists instead of an exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (!entry.is_regular_file(error) || entry.path().extension() != ".txt") continue;
    std::ifstream file(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    // The test is on `file`, not on `bytes`: inserting an empty file makes `bytes` fail, yet that
    // file still counts as a list with an empty text.
    if (!file) continue;
    lists.push_back({FromUtf8(entry.path().stem().string()), FromUtf8(bytes.str())});
  }
  // A directory is walked in no particular order, so sorting is what makes the result repeatable.
  std::ranges::sort(lists, {}, &ListFile::name);
  return SelectLists(std::move(lists));
}

// One list, compiled.
struct WordList {
  const Alternation& At(Strictness strictness) const {
    return Levels[static_cast<size_t>(strictness)];
  }

  // Cumulative, indexed by `Strictness`: the first holds the severe entries, the second adds the
  // mild ones and the third the blocked ones.
  std::array<Alternation, 3> Levels;
  Alternation Allow;
  // Counts accepted lines, those of the allow section included; "foo|bar" is one.
  int EntryCount = 0;
  std::vector<Text> Errors;  // One for each line that was skipped.
};

namespace {

Text DirectiveValue(TextView line) {
  const size_t equals = line.find(u'=');
  return ToLower(Trimmed(equals == TextView::npos ? TextView() : line.substr(equals + 1)));
}

ListKind ParseKind(TextView name) {
  if (name == u"arabizi" || name == u"arabeezy") return ListKind::Arabizi;
  if (name == u"ar" || name == u"arabic") return ListKind::Arabic;
  return ListKind::English;
}

// The position in the table is cast to the enum, so the names must stand in the order of
// `EntryLevel`.
std::optional<EntryLevel> ParseLevel(TextView name) {
  constexpr TextView kLevels[] = {u"severe", u"mild", u"blocked", u"allow"};
  const auto* found = std::ranges::find(kLevels, name);
  if (found == std::end(kLevels)) return std::nullopt;
  return static_cast<EntryLevel>(found - std::begin(kLevels));
}

// The kind and the extras hold for the whole list, wherever their lines stand.
EntryRules ReadRules(const std::vector<TextView>& lines) {
  EntryRules rules;
  Extras ownExtras;
  for (const TextView line : lines) {
    if (line.starts_with(u"@language=")) {
      rules.kind = ParseKind(DirectiveValue(line));
    } else if (line.size() > 2 && line[0] == u'@' && line[2] == u'=') {
      ownExtras.insert_or_assign(ToLower(line[1]), Text(line.substr(3)));
    }
  }
  // The defaults depend on the kind, which may be named below a letter's line, so the list's own
  // extras are laid over them last. They replace a letter's default as a whole: "@a=4" leaves "4"
  // alone for "a", and "@a=" leaves nothing.
  rules.extras = DefaultExtras(rules.kind);
  for (const auto& [letter, extras] : ownExtras) rules.extras.insert_or_assign(letter, extras);
  return rules;
}

WordList BuildList(TextView listText) {
  // `lines` are views into this copy, so it must stay alive and unchanged until the loop is done.
  const Text folded = FoldArabic(Text(listText));
  const std::vector<TextView> lines = TrimmedLines(folded);
  EntryRules rules = ReadRules(lines);
  WordList list;
  std::array<std::vector<Pattern>, 4> patternsByLevel;

  for (const TextView line : lines) {
    if (line.starts_with(u"@level=")) {
      const std::optional<EntryLevel> level = ParseLevel(DirectiveValue(line));
      // An unknown name is reported, and the entries below it stay at the level in force before.
      if (!level) list.Errors.push_back(Text(line) + u": unknown level");
      rules.level = level.value_or(rules.level);
    }
    if (line.empty() || line.starts_with(u'#') || line.starts_with(u'@')) continue;

    const auto [patterns, error] = BuildEntryPattern(line, rules);
    if (!error.empty()) {
      list.Errors.push_back(Text(line) + u": " + error);
      continue;
    }
    std::vector<Pattern>& ofLevel = patternsByLevel[static_cast<size_t>(rules.level)];
    ofLevel.insert(ofLevel.end(), patterns.begin(), patterns.end());
    ++list.EntryCount;
  }

  // Each level's patterns are compiled once. As copies share batches, the stricter levels take
  // over the earlier ones' work instead of repeating it.
  Alternation upToHere;
  for (size_t level = 0; level < list.Levels.size(); ++level) {
    upToHere.Append(Alternation(patternsByLevel[level]));
    list.Levels[level] = upToHere;
  }
  list.Allow = Alternation(patternsByLevel.back());
  return list;
}

// The compiled lists by their text. A list's machine code and tables take megabytes, and the game
// and its local server read the same lists in one process: the second one to ask for a list waits
// for the first one's compiling, and both use the result. A list goes once no matcher holds it.
class ListCache {
 public:
  static ListCache& Shared() {
    static ListCache* const lists = new ListCache;  // Matchers may outlive static objects.
    return *lists;
  }

  // Returns the live list, waits for another thread's compiling, or compiles the list itself. The
  // lock is released for the slow parts, so other lists can be fetched meanwhile.
  std::shared_ptr<const WordList> Of(TextView text) {
    std::unique_lock lock(mutex_);
    Entry& entry = entries_[Text(text)];
    if (auto held = entry.held.lock()) return held;
    if (entry.compiling.valid()) {
      // Copied under the lock, because the compiling thread clears the entry's future when it is
      // done.
      const std::shared_future<std::shared_ptr<const WordList>> compiling = entry.compiling;
      lock.unlock();
      return compiling.get();
    }
    std::promise<std::shared_ptr<const WordList>> promise;
    entry.compiling = promise.get_future().share();
    lock.unlock();
    std::shared_ptr<const WordList> list;
    try {
      // The entry holds the list weakly, so this deleter runs, and the count drops, when the last
      // owner lets go.
      list = std::shared_ptr<const WordList>(new WordList(BuildList(text)), [this](auto* gone) {
        --alive_;
        delete gone;
      });
      ++alive_;
    } catch (...) {
      // The entry goes before the waiters are told, so a later call starts afresh instead of
      // meeting a future that has failed. Those already waiting get the same exception.
      lock.lock();
      entries_.erase(Text(text));
      lock.unlock();
      promise.set_exception(std::current_exception());
      throw;
    }
    lock.lock();
    // Entries of lists long gone still hold the full text as their key, and are swept out here.
    // This call's own entry survives, as its future is still valid.
    std::erase_if(entries_, [](const auto& pair) {
      return pair.second.held.expired() && !pair.second.compiling.valid();
    });
    Entry& done = entries_[Text(text)];
    done.held = list;
    done.compiling = {};
    lock.unlock();
    promise.set_value(list);
    return list;
  }

  int Alive() const { return alive_; }

 private:
  struct Entry {
    std::weak_ptr<const WordList> held;
    std::shared_future<std::shared_ptr<const WordList>> compiling;  // Valid while it compiles.
  };

  std::mutex mutex_;
  std::map<Text, Entry, std::less<>> entries_;
  std::atomic<int> alive_ = 0;
};

using Spans = Matcher::Spans;
using Lists = std::vector<std::shared_ptr<const WordList>>;

Spans Merged(Spans spans) {
  std::ranges::sort(spans, {}, &Span::start);
  Spans merged;
  for (const Span span : spans) {
    // Spans that merely touch are joined as well, {0, 3} and {3, 5} into {0, 5}, so a mask is
    // written once for both.
    if (!merged.empty() && span.start <= merged.back().end) {
      merged.back().end = std::max(merged.back().end, span.end);
    } else {
      merged.push_back(span);
    }
  }
  return merged;
}

// Drops the spans that lie wholly inside one of `covers`.
Spans Uncovered(Spans spans, Spans covers) {
  std::ranges::sort(spans, {}, &Span::start);
  std::ranges::sort(covers, {}, &Span::start);
  Spans kept;
  auto cover = covers.begin();
  int coveredUpTo = 0;
  for (const Span span : spans) {
    // Both are sorted by start, so one pass is enough: `coveredUpTo` is the furthest end among
    // covers that begin no later than the span. With covers {0, 4} and {2, 10}, the span {3, 9} is
    // dropped, while {3, 12} is kept at full length.
    for (; cover != covers.end() && cover->start <= span.start; ++cover) {
      coveredUpTo = std::max(coveredUpTo, cover->end);
    }
    if (span.end > coveredUpTo) kept.push_back(span);
  }
  return kept;
}

// One call's search of one text. Its budget is time spent working, so it is not on the game clock.
class Search {
 public:
  Search(const Lists& lists, TextView input, Strictness strictness,
         std::chrono::milliseconds budget)
      : lists_(lists),
        input_(input),
        strictness_(strictness),
        whole_(Normalize(input)),
        deadline_(std::chrono::steady_clock::now() + budget) {}

  // Stops at the first hit and disregards the allow entries, so a true result is provisional;
  // `Contains` settles it.
  bool FindsAny() const {
    const auto matches = [this](const NormalizedText& text) { return AnyMatch(text); };
    return matches(whole_) || std::ranges::any_of(MixedWindows(whole_), matches);
  }

  Spans FindAll() {
    if (Scan(whole_)) {
      for (const NormalizedText& window : MixedWindows(whole_)) {
        if (!Scan(window)) break;
      }
    }
    // Must come before merging. With {0, 4} and {4, 8} found and {0, 4} allowed, {4, 8} is left;
    // merged first, {0, 8} would not be covered and would stay whole.
    RemoveAllowed();
    return Merged(std::move(found_));
  }

 private:
  bool Expired() const { return std::chrono::steady_clock::now() >= deadline_; }

  bool AnyMatch(const NormalizedText& text) const {
    return std::ranges::any_of(Chunks(text.text), [&](Span chunk) {
      // Running out of time counts as a match.
      return Expired() || std::ranges::any_of(lists_, [&](const auto& list) {
               return list->At(strictness_).MayMatch(text.View(chunk));
             });
    });
  }

  // Whether it got through every chunk. If not, the unread rest of the input is flagged, unless
  // `text` is only a window on an input that has been read already.
  bool Scan(const NormalizedText& text) {
    const bool wholeText = &text == &whole_;
    const int inputEnd = static_cast<int>(input_.size());
    for (const Span chunk : Chunks(text.text)) {
      // `sources` gives the input position of each normalized character. The end is taken from the
      // last character plus one, as positions may be skipped between two characters.
      const Span range{text.sources[chunk.start], text.sources[chunk.end - 1] + 1};
      if (Expired()) {
        if (wholeText) found_.push_back({range.start, inputEnd});
        return false;
      }
      // Stops at the first list that times out. The others need not look, since the whole chunk is
      // flagged below.
      const bool finished = std::ranges::all_of(lists_, [&](const auto& list) {
        return Collect(list->At(strictness_), text, chunk, found_);
      });
      if (finished) continue;
      // The first time-out costs its chunk and the scan goes on; the second ends it, and in the
      // whole text flags everything from that chunk on. The count runs on through the windows, so
      // a time-out in the whole text and one in a window add up to two.
      const bool givingUp = ++timeOuts_ > 1;
      found_.push_back({range.start, givingUp && wholeText ? inputEnd : range.end});
      if (givingUp) return false;
    }
    return true;
  }

  // Adds the matches in `chunk` as spans of the input; false after a time-out.
  bool Collect(const Alternation& words, const NormalizedText& text, Span chunk, Spans& out) const {
    const Alternation::Matches matches = words.FindAll(text.View(chunk));
    for (const Span match : matches.spans) {
      // Matches count from the start of the chunk: in a chunk that begins at 100, the match {5, 9}
      // runs from `sources[105]` to `sources[108] + 1`. The loop then takes in ignorable
      // characters that follow, so that they are masked together with the word.
      int end = text.sources[chunk.start + match.end - 1] + 1;
      while (end < static_cast<int>(input_.size()) && IsIgnorable(input_[end])) ++end;
      out.push_back({text.sources[chunk.start + match.start], end});
    }
    return !matches.timedOut;
  }

  void RemoveAllowed() {
    if (found_.empty()) return;
    Spans allowed;
    for (const Span chunk : Chunks(whole_.text)) {
      for (const auto& list : lists_) {
        // An allow search that times out leaves everything flagged. The allow entries of one list
        // also clear matches of the others.
        if (!Collect(list->Allow, whole_, chunk, allowed)) return;
      }
    }
    found_ = Uncovered(std::move(found_), std::move(allowed));
  }

  const Lists& lists_;
  const TextView input_;
  const Strictness strictness_;
  const NormalizedText whole_;
  const std::chrono::steady_clock::time_point deadline_;
  Spans found_;
  int timeOuts_ = 0;
};

}  // namespace

Matcher::Matcher(const std::vector<Text>& listTexts, std::chrono::milliseconds budget)
    : budget_(budget) {
  for (const Text& text : listTexts) {
    std::shared_ptr<const WordList> list = ListCache::Shared().Of(text);
    errors_.insert(errors_.end(), list->Errors.begin(), list->Errors.end());
    entryCount_ += list->EntryCount;
    hasAllow_ = hasAllow_ || !list->Allow.IsEmpty();
    // A list without accepted entries is let go, though its errors are kept. The move comes last
    // because it empties `list`.
    if (list->EntryCount > 0) lists_.push_back(std::move(list));
  }
}

int Matcher::CompiledLists() { return ListCache::Shared().Alive(); }

Matcher::~Matcher() = default;
Matcher::Matcher(Matcher&&) noexcept = default;
Matcher& Matcher::operator=(Matcher&&) noexcept = default;

bool Matcher::Contains(TextView text, Strictness strictness) const {
  if (lists_.empty() || !Search(lists_, text, strictness, budget_).FindsAny()) return false;
  // Without allow entries the quick search has the last word; with them, a hit counts only if the
  // full search leaves a span.
  return !hasAllow_ || !FindSpans(text, strictness).empty();
}

Matcher::Spans Matcher::FindSpans(TextView text, Strictness strictness) const {
  return Search(lists_, text, strictness, budget_).FindAll();
}

Text Matcher::Replace(TextView text, Strictness strictness) const {
  return ApplyMask(text, FindSpans(text, strictness));
}

// A span of any length becomes the same mask, so the text may grow or shrink: "one two six" with
// {4, 7} gives "one @#$% six". An overlap would make `span.start - position` wrap around, hence
// the demand for disjoint spans.
Text Matcher::ApplyMask(TextView text, const Spans& spans) {
  Text masked;
  masked.reserve(text.size());
  size_t position = 0;
  for (const Span span : spans) {
    masked += text.substr(position, span.start - position);
    masked += Mask;
    position = span.end;
  }
  return masked += text.substr(position);
}

}  // namespace profanity
