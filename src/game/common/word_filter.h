#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The word filter that the game and the server share: it tests and masks what players write, in
// English, Arabic and Arabizi. Texts are UTF-16, as the game's strings are, and spans count its
// code units. `content/ProfanityLists/README.md` describes the lists.
namespace profanity {

// Which entries count: the severe ones, also the mild ones, or the blocked ones too.
enum class Strictness { Relaxed, Standard, Strict };

// A stretch of a text; `end` is exclusive.
struct Span {
  int start = 0;
  int end = 0;

  bool operator==(const Span&) const = default;
};

inline constexpr std::u16string_view Mask = u"@#$%";

// A word list as it is shipped: its file's name without the extension, and its text.
struct ListFile {
  std::u16string name;
  std::u16string text;
};

// The rest of the first line that begins with `directive`, trimmed; empty when there is none.
std::u16string ReadDirective(std::u16string_view text, std::u16string_view directive);
bool HasReplaces(std::u16string_view text);
// The lists that others name in their "@replaces=" line.
std::vector<std::u16string> ReplacedNames(const std::vector<ListFile>& lists);
// Leaves out the lists that another replaces, unless they replace one themselves.
std::vector<ListFile> SelectLists(std::vector<ListFile> lists);
// The ".txt" files of a folder, in the order of their names, chosen as `SelectLists` does.
std::vector<ListFile> ReadListFolder(const std::string& folder);

struct WordList;

// Compiled word lists, and the search through a text. It fails closed: what it cannot finish
// searching, it flags. It never changes once built, and any thread may search with it. Matchers
// over the same list share its compiled form, as the game and its local server do in one process.
class Matcher {
 public:
  using Spans = std::vector<Span>;

  // The time that one call may take.
  static constexpr std::chrono::milliseconds Budget{5000};

  explicit Matcher(const std::vector<std::u16string>& listTexts,
                   std::chrono::milliseconds budget = Budget);
  ~Matcher();
  Matcher(Matcher&&) noexcept;
  Matcher& operator=(Matcher&&) noexcept;

  bool Contains(std::u16string_view text, Strictness strictness) const;
  // Sorted and disjoint.
  Spans FindSpans(std::u16string_view text, Strictness strictness) const;
  std::u16string Replace(std::u16string_view text, Strictness strictness) const;
  // `spans` must be sorted, disjoint and inside the text.
  static std::u16string ApplyMask(std::u16string_view text, const Spans& spans);

  int EntryCount() const { return entryCount_; }
  // One for each list line that was skipped.
  const std::vector<std::u16string>& Errors() const { return errors_; }

  // How many compiled lists this process holds.
  static int CompiledLists();

 private:
  std::vector<std::shared_ptr<const WordList>> lists_;
  std::chrono::milliseconds budget_;
  bool hasAllow_ = false;
  int entryCount_ = 0;
  std::vector<std::u16string> errors_;
};

}  // namespace profanity
