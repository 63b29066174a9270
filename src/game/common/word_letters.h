#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the word filter knows about single characters, and the few string tools that it needs.
// Texts are UTF-16, as the game's strings are.
namespace profanity {

using Text = std::u16string;
using TextView = std::u16string_view;

bool IsArabic(char16_t c);

// Marks, stretchers and invisible characters, which hide a word without changing how it reads.
bool IsIgnorable(char16_t c);

// Spelling variants of an Arabic letter (hamza seats, ta marbuta, Persian forms) become one letter.
char16_t FoldArabic(char16_t c);
Text FoldArabic(Text text);

// What a character outside ASCII is matched as. A ligature folds to several characters.
Text FoldChar(char16_t c);

// White space and the line and paragraph separators.
bool IsSpace(char16_t c);
bool IsAsciiLetterOrDigit(char16_t c);
// Lower case for the Latin, Greek and Cyrillic capitals, and for the Kelvin sign, which lowers to
// an ASCII letter.
char16_t ToLower(char16_t c);
Text ToLower(TextView text);

// Without the white space at either end.
TextView Trimmed(TextView text);
// The pieces between separators, the empty ones too.
std::vector<TextView> SplitAll(TextView text, char16_t separator);
Text ReplaceAll(Text text, TextView from, TextView to);
// "\" before every character but an ASCII letter, digit or "_", so that all stand for themselves.
Text Escaped(TextView text);
// ASCII only, as the lists' directives are.
Text FromAscii(std::string_view text);
// A lone surrogate, or a byte that is not UTF-8, becomes U+FFFD.
std::string ToUtf8(TextView text);
Text FromUtf8(std::string_view text);

}  // namespace profanity
