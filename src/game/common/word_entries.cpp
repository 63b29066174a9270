/*
 * Turns a line of a word list into regular expressions, or into the reason why it is rejected. A
 * raw line has its placeholders expanded, a line of the allow section becomes a literal phrase
 * between boundaries, and other lines go through `WordCompiler`, which cuts the word into pieces
 * and joins them with room for repeats and separators. `BuildEntryPattern` tries the bodies on the
 * engine before handing them out, because `Alternation` takes only patterns that compile by
 * themselves. No state outlives a call.
 */
#include "game/common/word_entries.h"

#include <algorithm>
#include <optional>

namespace profanity {
namespace {

constexpr TextView kRawMarker = u"re:";

Pattern BuildRawPattern(TextView raw) {
  Text expression(raw);
  expression = ReplaceAll(std::move(expression), u"{S}", Separator);
  expression = ReplaceAll(std::move(expression), u"{B}", StartBoundary);
  expression = ReplaceAll(std::move(expression), u"{E}", EndBoundary);
  expression = ReplaceAll(std::move(expression), u"{BL}", LatinStart);
  expression = ReplaceAll(std::move(expression), u"{EL}", LatinEnd);
  // The parentheses keep a top-level "|" of the entry within this one pattern once it is joined
  // with others.
  return {.guard = {}, .body = u'(' + expression + u')'};
}

// The words match literally, without lookalikes or repeats, but any run of blanks may part them:
// "bad  day" becomes `bad\s+day`. The phrase must not be empty, since its first and last
// characters choose the boundaries, one by one, so a phrase of mixed scripts gets a different kind
// at either end.
Pattern BuildAllowPattern(TextView phrase) {
  Text body;
  for (const TextView word : SplitAll(phrase, u' ')) {
    if (word.empty()) continue;
    if (!body.empty()) body += uR"(\s+)";
    body += Escaped(word);
  }
  const TextView start = IsArabic(phrase.front()) ? StartBoundary : LatinStart;
  const TextView end = IsArabic(phrase.back()) ? EndBoundary : LatinEnd;
  return {Text(start), body + Text(end)};
}

std::vector<Pattern> BuildAlternatives(TextView line, const EntryRules& rules) {
  // A comment needs the blank before its "#", so a "#" within a word stays. The mode mark is read
  // once, before the split: in "=foo|bar" both words are Exact.
  TextView entry = Trimmed(line.substr(0, line.find(u" #")));
  const WordMode mode = entry.starts_with(u'=')   ? WordMode::Exact
                        : entry.starts_with(u'*') ? WordMode::Embedded
                                                  : WordMode::Plain;
  if (mode != WordMode::Plain) entry.remove_prefix(1);

  std::vector<Pattern> patterns;
  for (const TextView part : SplitAll(entry, u'|')) {
    const TextView alternative = Trimmed(part);
    if (alternative.empty()) continue;
    patterns.push_back(rules.level == EntryLevel::Allow
                           ? BuildAllowPattern(alternative)
                           : BuildWordPattern(alternative, mode, rules));
  }
  return patterns;
}

EntryPatterns Rejected(TextView error) { return {{}, Text(error)}; }

}  // namespace

Extras DefaultExtras(ListKind kind) {
  switch (kind) {
    case ListKind::English:
      return {{u'a', u"@*"}, {u'e', u"3*"}, {u'h', u"#"},  {u'i', u"!1*"},
              {u'l', u"!1"}, {u'o', u"0*"}, {u's', u"$5"}, {u'u', u"*"}};
    case ListKind::Arabizi:
      return {{u'a', u"@"}, {u'd', u"9"},  {u'e', u"3"}, {u'h', u"#7"}, {u'l', u"!1"},
              {u'o', u"0"}, {u's', u"$9"}, {u't', u"6"}, {u'y', u"2"}};
    case ListKind::Arabic:
      break;
  }
  return {};
}

EntryPatterns BuildEntryPattern(TextView line, const EntryRules& rules) {
  const bool raw = line.starts_with(kRawMarker);
  if (raw && rules.level == EntryLevel::Allow) {
    return Rejected(u"raw regex isn't allowed in the allow section");
  }
  const std::vector<Pattern> patterns =
      raw ? std::vector{BuildRawPattern(line.substr(kRawMarker.size()))}
          : BuildAlternatives(line, rules);
  if (patterns.empty()) return Rejected(u"empty entry");
  // One alternative that fails to compile rejects the whole line. Testing the body is enough, as a
  // guard is empty or one of the fixed boundaries.
  for (const Pattern& pattern : patterns) {
    if (const auto error = PatternError(pattern.body)) return Rejected(u"invalid regex: " + *error);
  }
  return {patterns, {}};
}

namespace {

constexpr TextView kArabicLookalikes[] = {u"سشص", u"تط", u"قكج", u"ضد"};
// Optional pieces may be left out only if at least this many others remain required; otherwise a
// short word would shrink to almost nothing and match far too much.
constexpr int kFewestRequiredPieces = 3;

// The pattern of one sound of a word, and how many of the word's characters it stands for.
struct Piece {
  Text pattern;
  int length = 1;
  bool optional = false;
};

Text Kh() { return u"k" + Text(Separator) + u"*[h7]"; }
Text Gh() { return u"g" + Text(Separator) + u"*h"; }

// The letters that Arabizi writes with a digit, and the other way round.
Text DigitTwin(char16_t digit) {
  switch (digit) {
    case u'5':
      return Kh();
    case u'6':
      return u"t";
    case u'7':
      return u"h";
    case u'8':
      return Gh();
    case u'9':
      return u"s";
    default:
      return {};
  }
}

// Arabizi has no settled spelling for these vowels.
Text SoundGroup(char16_t c) {
  if (c == u'e' || c == u'i') return u"[ei3]";
  if (c == u'o' || c == u'u') return u"[ou0]";
  return {};
}

// Lets a letter repeat: glued or split by symbols, or split by blanks if that ends the word. Each
// round is atomic and takes the nearest repetition. As "!" or "$" is both a letter and a separator,
// a row of them could otherwise be divided up in so many ways that the search would time out.
Text RepeatGroup(const Text& piece) {
  // With the piece "[o]", "go.o" repeats through the first branch and "go o" through the second,
  // but in "go ok" the second "o" is not taken, because a letter follows it.
  return u"(?>" + Text(SeparatorNoSpace) + u"*?" + piece + u'|' + Text(Separator) + u"+?" + piece +
         Text(EndBoundary) + u")*";
}

// Blanks in an entry need not be kept, since `JoinedPieces` allows separators between pieces
// anyway. Lower case is what the letter comparisons and the keys of the extras expect.
Text WithoutSpaces(TextView word) {
  Text kept;
  std::ranges::copy_if(word, std::back_inserter(kept), [](char16_t c) { return c != u' '; });
  return ToLower(kept);
}

class WordCompiler {
 public:
  WordCompiler(TextView word, WordMode mode, const EntryRules& rules)
      : word_(WithoutSpaces(word)),
        size_(static_cast<int>(word_.size())),
        arabic_(IsArabic(word_.front())),
        mode_(mode),
        rules_(rules) {}

  Pattern Build() const {
    // Affixes need a severe entry that is not Exact, and a minimum length: an English "test" also
    // matches "tests" and "testing", while the three letters of "cat" are too few for a suffix.
    // The prefix goes into the body, after the guard, so that the start boundary is tested in
    // front of it.
    const bool affixes = rules_.level == EntryLevel::Severe && mode_ != WordMode::Exact;
    const bool arabicAffixes = affixes && arabic_ && size_ > 2;
    Text body;
    if (arabicAffixes) body += ArabicPrefix;
    body += JoinedPieces();
    if (arabicAffixes) body += ArabicSuffix;
    if (affixes && !arabic_ && rules_.kind == ListKind::English && size_ > 3) body += EnglishSuffix;
    body += Boundary(EndBoundary, LatinEnd);
    return {Text(Boundary(StartBoundary, LatinStart)), body};
  }

 private:
  TextView Boundary(TextView arabic, TextView latin) const {
    if (mode_ == WordMode::Exact) return WordBoundary;
    if (mode_ == WordMode::Embedded) return {};
    return arabic_ ? arabic : latin;
  }

  Text JoinedPieces() const {
    std::vector<Piece> pieces;
    // The step is the length of the piece just added, so a length must be at least 1 or the loop
    // would not end.
    for (int i = 0; i < size_; i += pieces.back().length) pieces.push_back(PieceAt(i));
    const bool keepsShape =
        std::ranges::count(pieces, false, &Piece::optional) >= kFewestRequiredPieces;

    Text joined;
    for (const Piece& piece : pieces) {
      Text part = piece.pattern + RepeatGroup(piece.pattern);
      if (&piece != &pieces.back()) {
        part += Text(Separator) + u'*';
        // The separators go inside the optional group, so they vanish along with the piece. "rock"
        // has three required pieces besides its "c", and thus also matches "rok". The last piece
        // is left out of this and gets no trailing separators, which would stretch the match
        // beyond the word.
        if (piece.optional && keepsShape) part = u"(?:" + part + u")?";
      }
      joined += part;
    }
    return joined;
  }

  TextView Pair(int i) const { return TextView(word_).substr(i, 2); }

  Piece PieceAt(int i) const {
    std::optional<Piece> arabizi;
    if (rules_.kind == ListKind::Arabizi && !arabic_) arabizi = ArabiziPieceAt(i);
    if (arabizi) return *arabizi;
    const bool loose = mode_ == WordMode::Embedded || arabic_ || size_ < 4;
    return {.pattern = CharacterClass(i), .optional = !loose && Pair(i) == u"ck"};
  }

  // The order of the cases matters: "kh" and "gh" are taken as one sound before their letters are
  // looked at singly, and inner vowels of long words become optional before vowels are grouped. An
  // empty result leaves the letter to `CharacterClass`.
  std::optional<Piece> ArabiziPieceAt(int i) const {
    const char16_t c = word_[i];
    if (Pair(i) == u"kh") return Piece{u"(?:" + Kh() + u"|5)", 2};
    if (Pair(i) == u"gh") return Piece{u"(?:" + Gh() + u"|8)", 2};
    if (const Text twin = DigitTwin(c); !twin.empty()) {
      return Piece{u"(?:" + Text(1, c) + u'|' + twin + u')'};
    }
    if (size_ >= 6 && !IsEdge(i) && TextView(u"aeiou").find(c) != TextView::npos) {
      return Piece{.pattern = u"[aeiou@3!10]", .optional = true};
    }
    // A run of vowels from one group becomes a single piece, whose repeats cover the rest: "noor"
    // is n, [ou0], r, and so matches "nor" and "nour" too.
    const Text group = SoundGroup(c);
    if (size_ < 3 || group.empty()) return std::nullopt;
    int length = 1;
    while (i + length < size_ && SoundGroup(word_[i + length]) == group) ++length;
    return Piece{group, length};
  }

  bool IsEdge(int i) const { return i == 0 || i == size_ - 1; }

  Text Members(char16_t c) const {
    if (mode_ == WordMode::Embedded) return Text(1, c);
    for (const TextView group : kArabicLookalikes) {
      if (group.find(c) != TextView::npos) return Text(group);
    }
    if (size_ >= 4 && (c == u'c' || c == u'k')) return u"kc";
    return Text(1, c);
  }

  // Collects the letter, its lookalikes and the extras of them all in one class. With the default
  // English extras an inner "e" gives `[e3\*]`, an "e" at either edge `[e3]`, and an "s" after the
  // first letter `(?:[s\$]|(?<![\s])5)`.
  Text CharacterClass(int i) const {
    Text characters;
    bool guardedFive = false;
    for (const char16_t member : Members(word_[i])) {
      const auto found = rules_.extras.find(ToLower(member));
      Text extras = found == rules_.extras.end() ? Text() : found->second;
      if (IsEdge(i)) std::erase(extras, u'*');
      // A 5 after a blank is a number ("a 55"), not the rest of a word.
      if (i > 0 && extras.find(u'5') != Text::npos) {
        std::erase(extras, u'5');
        guardedFive = true;
      }
      characters += member + extras;
    }
    // Only ASCII characters have a meaning of their own in a class; any other stands for itself.
    Text pattern = u"[";
    for (const char16_t c : characters) {
      if (c < 0x80 && !IsAsciiLetterOrDigit(c)) pattern += u'\\';
      pattern += c;
    }
    pattern += u']';
    return guardedFive ? u"(?:" + pattern + uR"(|(?<![\s])5))" : pattern;
  }

  const Text word_;
  const int size_;
  const bool arabic_;
  const WordMode mode_;
  // A reference, so the rules must outlive the compiler; `BuildWordPattern` uses it up within one
  // expression.
  const EntryRules& rules_;
};

}  // namespace

Pattern BuildWordPattern(TextView word, WordMode mode, const EntryRules& rules) {
  return WordCompiler(word, mode, rules).Build();
}

}  // namespace profanity
