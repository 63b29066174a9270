// Any bytes as a text that a player writes, and as an avatar string. Trimming takes only blanks
// from the ends and is done at once; a text that passes the check is UTF-8 and holds no control
// or formatting character but the joiners, the Arabic letter mark and, in lines, line breaks; an
// avatar string that passes is short and all digits, "#" and "-". The game's word filter over
// the shipped lists masks it into UTF-8 again, and masks only what it would refuse.

#include "server/base/player_text.h"

#include <boost/locale/utf.hpp>

#include "server/base/word_filter.h"
#include "tools/fuzz/fuzz.h"

namespace {

namespace utf = boost::locale::utf;

bool IsUtf8(std::string_view text) {
  for (auto next = text.begin(); next != text.end();) {
    const utf::code_point point = utf::utf_traits<char>::decode(next, text.end());
    if (point == utf::illegal || point == utf::incomplete) return false;
  }
  return true;
}

bool HoldsOnlyAllowedControls(std::string_view text, bool lines) {
  for (auto next = text.begin(); next != text.end();) {
    const utf::code_point c = utf::utf_traits<char>::decode(next, text.end());
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) ||
                         (c >= 0x2066 && c <= 0x2069) || c == 0x200B || c == 0xFEFF;
    if (control && !(lines && c == '\n')) return false;
  }
  return true;
}

}  // namespace

void Try(std::string_view bytes) {
  using namespace server;
  static const WordFilter words(CONTENT_SOURCE "/ProfanityLists");

  const std::string trimmed = TrimmedText(bytes);
  REQUIRE(bytes.find(trimmed) != std::string_view::npos);
  REQUIRE(TrimmedText(trimmed) == trimmed);
  for (const TextForm form : {TextForm::Line, TextForm::Lines}) {
    if (!TextFault(trimmed, form).empty()) continue;
    REQUIRE(IsUtf8(trimmed));
    REQUIRE(HoldsOnlyAllowedControls(trimmed, form == TextForm::Lines));
    REQUIRE(trimmed != kGuildCreatedNotice);
  }
  if (IsAvatarString(bytes)) {
    REQUIRE(bytes.size() <= 6 * 10);
    REQUIRE(bytes.find_first_not_of("0123456789#-") == std::string_view::npos || bytes == "---");
  }
  if (IsUtf8(bytes) && bytes.size() < 2000) {
    const std::string masked = words.Masked(bytes);
    REQUIRE(IsUtf8(masked));
    REQUIRE((masked != bytes) == words.Offends(bytes));
  }
}
