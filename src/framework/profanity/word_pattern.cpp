#include "framework/profanity/word_pattern.h"

#include <algorithm>

#include "framework/profanity/letters.h"
#include "framework/profanity/pattern_pieces.h"

namespace profanity {
namespace {

constexpr QStringView kArabicLookalikes[] = {u"سشص", u"تط", u"قكج", u"ضد"};
constexpr int kFewestRequiredPieces = 3;

// The pattern of one sound of a word, and how many of the word's characters it stands for.
struct Piece {
  QString pattern;
  int length = 1;
  bool optional = false;
};

QString Kh() { return QStringLiteral("k%1*[h7]").arg(Separator); }
QString Gh() { return QStringLiteral("g%1*h").arg(Separator); }

// The letters that Arabizi writes with a digit, and the other way round.
QString DigitTwin(QChar digit) {
  static const QHash<QChar, QString> DigitTwins = {
      {'5', Kh()}, {'6', "t"}, {'7', "h"}, {'8', Gh()}, {'9', "s"}};
  return DigitTwins.value(digit);
}

// Arabizi has no settled spelling for these vowels.
QString SoundGroup(QChar c) {
  if (c == 'e' || c == 'i') return "[ei3]";
  if (c == 'o' || c == 'u') return "[ou0]";
  return {};
}

// Lets a letter repeat: glued or split by symbols, or split by blanks if that ends the word. Each
// round is atomic and takes the nearest repetition. As "!" or "$" is both a letter and a separator,
// a row of them could otherwise be divided up in so many ways that the search would time out.
QString RepeatGroup(const QString& piece) {
  return QStringLiteral("(?>%1*?%2|%3+?%2%4)*")
      .arg(SeparatorNoSpace, piece, Separator, EndBoundary);
}

class WordCompiler {
 public:
  WordCompiler(const QString& word, WordMode mode, const EntryRules& rules)
      : word_(QString(word).remove(' ').toLower()),
        size_(static_cast<int>(word_.size())),
        arabic_(IsArabic(word_.front())),
        mode_(mode),
        rules_(rules) {}

  Pattern Build() const {
    const bool affixes = rules_.level == EntryLevel::Severe && mode_ != WordMode::Exact;
    const bool arabicAffixes = affixes && arabic_ && size_ > 2;
    QString body;
    if (arabicAffixes) body += ArabicPrefix;
    body += JoinedPieces();
    if (arabicAffixes) body += ArabicSuffix;
    if (affixes && !arabic_ && rules_.kind == ListKind::English && size_ > 3) body += EnglishSuffix;
    body += Boundary(EndBoundary, LatinEnd);
    return {Boundary(StartBoundary, LatinStart).toString(), body};
  }

 private:
  QStringView Boundary(QStringView arabic, QStringView latin) const {
    if (mode_ == WordMode::Exact) return WordBoundary;
    if (mode_ == WordMode::Embedded) return {};
    return arabic_ ? arabic : latin;
  }

  QString JoinedPieces() const {
    std::vector<Piece> pieces;
    for (int i = 0; i < size_; i += pieces.back().length) pieces.push_back(PieceAt(i));
    const bool keepsShape =
        std::ranges::count(pieces, false, &Piece::optional) >= kFewestRequiredPieces;

    QString joined;
    for (const Piece& piece : pieces) {
      QString part = piece.pattern + RepeatGroup(piece.pattern);
      if (&piece != &pieces.back()) {
        part += Separator.toString() + '*';
        if (piece.optional && keepsShape) part = "(?:" + part + ")?";
      }
      joined += part;
    }
    return joined;
  }

  Piece PieceAt(int i) const {
    std::optional<Piece> arabizi;
    if (rules_.kind == ListKind::Arabizi && !arabic_) arabizi = ArabiziPieceAt(i);
    if (arabizi) return *arabizi;
    const bool loose = mode_ == WordMode::Embedded || arabic_ || size_ < 4;
    return {.pattern = CharacterClass(i), .optional = !loose && word_.mid(i, 2) == "ck"};
  }

  std::optional<Piece> ArabiziPieceAt(int i) const {
    const QChar c = word_[i];
    if (word_.mid(i, 2) == "kh") return Piece{"(?:" + Kh() + "|5)", 2};
    if (word_.mid(i, 2) == "gh") return Piece{"(?:" + Gh() + "|8)", 2};
    if (const QString twin = DigitTwin(c); !twin.isEmpty()) {
      return Piece{QStringLiteral("(?:%1|%2)").arg(c, twin)};
    }
    if (size_ >= 6 && !IsEdge(i) && QStringView(u"aeiou").contains(c)) {
      return Piece{.pattern = "[aeiou@3!10]", .optional = true};
    }
    const QString group = SoundGroup(c);
    if (size_ < 3 || group.isEmpty()) return std::nullopt;
    int length = 1;
    while (i + length < size_ && SoundGroup(word_[i + length]) == group) ++length;
    return Piece{group, length};
  }

  bool IsEdge(int i) const { return i == 0 || i == size_ - 1; }

  QString Members(QChar c) const {
    if (mode_ == WordMode::Embedded) return c;
    for (const QStringView group : kArabicLookalikes) {
      if (group.contains(c)) return group.toString();
    }
    if (size_ >= 4 && (c == 'c' || c == 'k')) return "kc";
    return c;
  }

  QString CharacterClass(int i) const {
    QString characters;
    bool guardedFive = false;
    for (const QChar member : Members(word_[i])) {
      QString extras = rules_.extras.value(member.toLower());
      if (IsEdge(i)) extras.remove('*');
      // A 5 after a blank is a number ("a 55"), not the rest of a word.
      if (i > 0 && extras.contains('5')) {
        extras.remove('5');
        guardedFive = true;
      }
      characters += member + extras;
    }
    QString pattern = "[";
    for (const QChar c : characters) {
      if (!c.isLetterOrNumber()) pattern += '\\';
      pattern += c;
    }
    pattern += ']';
    return guardedFive ? "(?:" + pattern + R"(|(?<![\s])5))" : pattern;
  }

  const QString word_;
  const int size_;
  const bool arabic_;
  const WordMode mode_;
  const EntryRules& rules_;
};

}  // namespace

Pattern BuildWordPattern(const QString& word, WordMode mode, const EntryRules& rules) {
  return WordCompiler(word, mode, rules).Build();
}

}  // namespace profanity
