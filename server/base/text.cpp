/*
 * Splits, joins, trims and measures text, and turns numbers and percent-encoding from requests
 * into values. The readers share one strict parser that must use up the whole text, and they throw
 * a Refusal with status 400 on bad input. Letters and blanks are judged as ASCII, whatever the
 * locale.
 */
#include "server/base/text.h"

#include <algorithm>
#include <boost/locale/utf.hpp>
#include <charconv>
#include <cmath>

#include "server/base/refusal.h"

namespace server {
namespace {

// from_chars skips no blanks, takes no leading '+' and reports overflow as an error. It stops
// quietly at the first character it cannot use, so the end is compared too: "12x" fails.
template <typename Value, typename... Base>
bool ReadWhole(std::string_view text, Value& value, Base... base) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, base...);
  return error == std::errc() && stop == end;
}

bool IsUtf8(std::string_view text) {
  namespace utf = boost::locale::utf;
  for (auto next = text.begin(); next != text.end();) {
    const utf::code_point point = utf::utf_traits<char>::decode(next, text.end());
    if (point == utf::illegal || point == utf::incomplete) return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find(separator, start), text.size());
    // Equal ends mean an empty piece: "/a//b/" gives "a" and "b".
    if (end > start) pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, char separator) {
  size_t size = pieces.size();
  for (const std::string& piece : pieces) size += piece.size();
  std::string text;
  text.reserve(size);
  for (const std::string& piece : pieces) {
    // Comparing addresses keeps the separator after an empty first piece: "" and "a" join as "/a".
    if (!text.empty() || &piece != &pieces.front()) text += separator;
    text += piece;
  }
  return text;
}

std::string LowerCase(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return text;
}

std::string Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte "é" is one. A
// combining mark counts by itself.
size_t CountCharacters(std::string_view utf8) {
  return std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; });
}

std::int64_t ToInteger(std::string_view text, std::int64_t lowest, std::int64_t highest) {
  std::int64_t value = 0;
  if (!ReadWhole(text, value) || value < lowest || value > highest) {
    throw Refusal(kBadRequest, "expected a whole number from " + std::to_string(lowest) + " to " +
                                   std::to_string(highest));
  }
  return value;
}

double ToNumber(std::string_view text) {
  double value = 0;
  // from_chars also reads "inf" and "nan", which are refused here.
  if (!ReadWhole(text, value) || !std::isfinite(value)) {
    throw Refusal(kBadRequest, "expected a number");
  }
  return value;
}

std::string PercentDecoded(std::string_view text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = text[i];
    if (byte == '%') {
      // Both digits must be there and be hexadecimal: "%4" and "%4G" are refused. A '+' stays a
      // '+'.
      if (i + 2 >= text.size() || !ReadWhole(text.substr(i + 1, 2), byte, 16)) {
        throw Refusal(kBadRequest, "broken percent-encoding");
      }
      i += 2;
    }
    decoded += static_cast<char>(byte);
  }
  // Checked only once all is decoded, as one character may span several escapes, such as "%C3%A9".
  if (!IsUtf8(decoded)) throw Refusal(kBadRequest, "not UTF-8");
  return decoded;
}

std::string PercentEncoded(std::string_view text) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string encoded;
  for (const unsigned char c : text) {
    // isalnum follows the locale, so bytes from 0x80 up are kept from it and always escaped.
    if ((c < 0x80 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~') {
      encoded += static_cast<char>(c);
    } else {
      encoded += {'%', kHex[c >> 4], kHex[c & 0xF]};
    }
  }
  return encoded;
}

}  // namespace server
