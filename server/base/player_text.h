#pragma once

#include <string>
#include <string_view>

// What a player writes for others to read: posts, names, descriptions, messages to support.
namespace server {

enum class TextForm {
  Line,   // A name or a title: one line.
  Lines,  // A post, a description or a message, which may break lines.
};

// The text that the server writes itself where a guild's chat begins; clients show it as a notice.
inline constexpr std::string_view kGuildCreatedNotice = "Localized-Guild-Created";

// Without the blanks and the invisible fillers at either end, as Unicode has them.
std::string TrimmedText(std::string_view text);

// Why the trimmed text may not be stored, or an empty text when it may: it is not UTF-8; it holds
// a control or formatting character other than the joiners and the Arabic letter mark (or, in
// `Lines`, a line break); it is all invisible characters; or it is the server's own notice.
std::string TextFault(std::string_view trimmed, TextForm form);

// The trimmed text, which may be empty; a bad one is refused with `status`.
std::string CheckedText(std::string_view typed, TextForm form, int status);

}  // namespace server

namespace server {

// An avatar string: empty, "---", or three to six fields of digits joined by "#", the first the
// kind (1 a built-in avatar, 0 an uploaded picture); the fourth, a frame's index, may be negative.
bool IsAvatarString(std::string_view text);

}  // namespace server
