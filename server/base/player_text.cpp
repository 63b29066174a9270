#include "server/base/player_text.h"

#include <algorithm>
#include <boost/locale/utf.hpp>
#include <span>

#include "server/base/refusal.h"

namespace server {
namespace {

namespace utf = boost::locale::utf;

struct Range {
  char32_t first;
  char32_t last;
};

bool IsIn(std::span<const Range> ranges, char32_t c) {
  return std::ranges::any_of(ranges, [c](Range r) { return c >= r.first && c <= r.last; });
}

// White space, and the letters and symbols that fill a place without showing anything.
constexpr Range kBlanks[] = {{0x0009, 0x000D}, {0x0020, 0x0020}, {0x0085, 0x0085}, {0x00A0, 0x00A0},
                             {0x115F, 0x1160}, {0x1680, 0x1680}, {0x2000, 0x200A}, {0x2028, 0x2029},
                             {0x202F, 0x202F}, {0x205F, 0x205F}, {0x2800, 0x2800}, {0x3000, 0x3000},
                             {0x3164, 0x3164}, {0xFFA0, 0xFFA0}};

// Characters that show nothing by themselves but may stand in a text: the joiners and the Arabic
// letter mark, which Arabic needs, and the selectors and joiners of emoji and other scripts.
constexpr Range kInvisible[] = {{0x034F, 0x034F}, {0x061C, 0x061C},   {0x17B4, 0x17B5},
                                {0x180B, 0x180D}, {0x180F, 0x180F},   {0x200C, 0x200D},
                                {0xFE00, 0xFE0F}, {0xE0020, 0xE007F}, {0xE0100, 0xE01EF}};

// Control and formatting characters, which steer how a text shows: bidi overrides and isolates,
// invisible spaces and hyphens, terminal escapes. The few that Arabic needs are taken out below.
constexpr Range kControls[] = {
    {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},
    {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},
    {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x2028, 0x202E},
    {0x2060, 0x206F},   {0xD800, 0xDFFF},   {0xFDD0, 0xFDEF},   {0xFEFF, 0xFEFF},
    {0xFFF9, 0xFFFB},   {0xFFFE, 0xFFFF},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE001F}};
// Zero-width non-joiner and joiner, and the Arabic letter mark.
constexpr Range kArabicNeeds[] = {{0x061C, 0x061C}, {0x200C, 0x200D}};
constexpr char32_t kWavingBlackFlag = 0x1F3F4;

bool IsBlank(char32_t c) { return IsIn(kBlanks, c); }

// The characters of `text`; false when it is not UTF-8.
bool Decode(std::string_view text, std::u32string& out) {
  for (auto next = text.begin(); next != text.end();) {
    const utf::code_point point = utf::utf_traits<char>::decode(next, text.end());
    if (point == utf::illegal || point == utf::incomplete) return false;
    out.push_back(static_cast<char32_t>(point));
  }
  return true;
}

}  // namespace

std::string TrimmedText(std::string_view text) {
  // A character that is not UTF-8 ends the trimming there, and `TextFault` refuses it.
  auto start = text.begin();
  for (auto next = start; next != text.end(); start = next) {
    const utf::code_point point = utf::utf_traits<char>::decode(next, text.end());
    if (point == utf::illegal || point == utf::incomplete || !IsBlank(point)) break;
  }
  auto end = text.end();
  while (end != start) {
    auto first = end - 1;
    while (first != start && (static_cast<unsigned char>(*first) & 0xC0) == 0x80) --first;
    auto next = first;
    const utf::code_point point = utf::utf_traits<char>::decode(next, text.end());
    if (point == utf::illegal || point == utf::incomplete || next != end || !IsBlank(point)) break;
    end = first;
  }
  return std::string(start, end);
}

std::string TextFault(std::string_view trimmed, TextForm form) {
  std::u32string characters;
  if (!Decode(trimmed, characters)) return "the text is not UTF-8";
  bool shows = characters.empty();
  for (size_t i = 0; i < characters.size(); ++i) {
    const char32_t c = characters[i];
    if (c == '\n' && form == TextForm::Lines) continue;
    // An emoji's tag letters follow its flag, or each other.
    const bool tag = c >= 0xE0020 && c <= 0xE007F;
    if (tag && (i == 0 || (characters[i - 1] != kWavingBlackFlag &&
                           !(characters[i - 1] >= 0xE0020 && characters[i - 1] <= 0xE007F)))) {
      return "a tag letter stands outside an emoji";
    }
    if (IsIn(kControls, c) && !IsIn(kArabicNeeds, c)) {
      return "the text holds a control or formatting character";
    }
    shows = shows || !(IsBlank(c) || IsIn(kInvisible, c));
  }
  if (!shows) return "the text shows nothing";
  if (trimmed == kGuildCreatedNotice) return "the text is the server's own notice";
  return {};
}

std::string CheckedText(std::string_view typed, TextForm form, int status) {
  std::string trimmed = TrimmedText(typed);
  if (const std::string fault = TextFault(trimmed, form); !fault.empty()) {
    throw Refusal(status, fault);
  }
  return trimmed;
}

}  // namespace server

namespace server {
namespace {

constexpr size_t kFewestAvatarFields = 3;
constexpr size_t kMostAvatarFields = 6;
constexpr size_t kLongestAvatarField = 9;
constexpr size_t kFrameField = 3;

}  // namespace

bool IsAvatarString(std::string_view text) {
  if (text.empty() || text == "---") return true;
  size_t field = 0;
  for (size_t start = 0;; ++field) {
    const size_t end = std::min(text.find('#', start), text.size());
    std::string_view digits = text.substr(start, end - start);
    if (field == kFrameField && digits.starts_with('-')) digits.remove_prefix(1);
    if (digits.empty() || digits.size() > kLongestAvatarField ||
        !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
      return false;
    }
    if (field == 0 && digits != "0" && digits != "1") return false;
    if (end == text.size()) break;
    start = end + 1;
  }
  return field + 1 >= kFewestAvatarFields && field + 1 <= kMostAvatarFields;
}

}  // namespace server
