/*
 * Parses and prints JSON text and does the part of the record codec that does not depend on the
 * record's type: reading scalars, walking containers, finding fields and describing failures. A
 * reader that fails notes what it expected and returns false, and the enclosing levels add their
 * keys on the way out. Text is checked for nesting before it is parsed, so a value that is too
 * deep is never built.
 */
#include "engine/json.h"

#include <charconv>
#include <cmath>

namespace {

// The parser does not recurse, but copying and writing a value do.
constexpr int kDeepestNesting = 200;

// Counts open brackets outside strings: 200 levels pass and the 201st is refused. Mismatched
// brackets are left for the parser to reject.
bool NestsTooDeeply(const QByteArray& text) {
  int depth = 0;
  bool quoted = false;
  for (const char *at = text.begin(), *end = text.end(); at < end; ++at) {
    if (*at == '"') quoted = !quoted;
    if (quoted) {
      // Skips the escaped character, so that \" does not end the string.
      if (*at == '\\' && at + 1 < end) ++at;
    } else if (*at == '[' || *at == '{') {
      if (++depth > kDeepestNesting) return true;
    } else if (*at == ']' || *at == '}') {
      --depth;
    }
  }
  return false;
}

// Drops one trailing underscore, so a member that must avoid a C++ keyword, such as `default_`, is
// stored as "default".
std::string KeyOf(std::string_view field) {
  if (field.ends_with('_')) field.remove_suffix(1);
  return std::string(field);
}

}  // namespace

std::optional<Json> ParseJson(const QByteArray& utf8) {
  if (NestsTooDeeply(utf8)) return std::nullopt;
  Json json = Json::parse(utf8.begin(), utf8.end(), nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return std::nullopt;
  return std::optional<Json>(std::in_place, std::move(json));
}

std::optional<Json> ParseJson(const QString& text) { return ParseJson(text.toUtf8()); }

QString JsonText(const Json& json) {
  // Invalid UTF-8 is replaced instead of making dump throw; -1 keeps the text on one line.
  return QString::fromStdString(json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

namespace codec {

bool Failure::Expected(const char* what) {
  expected = what;
  return false;
}

// Called from the innermost level outwards, so it puts the key in front: "/name", then "/3/name",
// then "/items/3/name". Returning false lets callers chain it with ||.
bool Failure::Inside(std::string_view key) {
  path = "/" + KeyOf(key) + path;
  return false;
}

QString Failure::Text() const {
  return QString::fromStdString("expected " + std::string(expected) + " at " +
                                (path.empty() ? "/" : path));
}

bool ReadElements(const Json& json, bool keyed, ElementReader read, void* into, Failure& failure) {
  // The database returns a map whose keys are small numbers as an array with holes.
  if (!json.is_array() && !(keyed && json.is_object())) {
    return failure.Expected(keyed ? "an object" : "an array");
  }
  for (const auto& entry : json.items()) {
    // An array's keys are its indexes as text, so a map read from ["a", null, "b"] gets the keys
    // "0" and "2".
    if (keyed && entry.value().is_null()) continue;
    if (!read(entry.value(), entry.key(), into, failure)) return failure.Inside(entry.key());
  }
  return true;
}

bool ReadInteger(const Json& json, qint64 min, qint64 max, qint64& value, Failure& failure) {
  constexpr double kLargestExact = 9007199254740992.0;
  if (json.is_number_float()) {
    const double number = json.get<double>();
    // Accepts 3.0 but not 3.5. Beyond 2^53 a double can no longer tell neighbouring whole numbers
    // apart.
    if (number != std::trunc(number) || std::abs(number) > kLargestExact) {
      return failure.Expected("a whole number");
    }
  } else if (!json.is_number_integer()) {
    return failure.Expected("a whole number");
  }
  // Compared before the conversion to signed, where 18446744073709551615 would turn into -1 and
  // could pass the range test.
  const bool overflows = json.is_number_unsigned() && json.get<quint64>() > quint64(max);
  value = json.get<qint64>();
  return (!overflows && value >= min && value <= max) || failure.Expected("a smaller number");
}

bool ReadValue(const Json& json, bool& value, Failure& failure) {
  if (!json.is_boolean()) return failure.Expected("true or false");
  value = json.get<bool>();
  return true;
}

bool ReadValue(const Json& json, quint64& value, Failure& failure) {
  // A value that is not negative may still be held as signed when it was built in code rather than
  // parsed, so both forms are taken.
  if (!json.is_number_unsigned() && !(json.is_number_integer() && json.get<qint64>() >= 0)) {
    return failure.Expected("a whole number, not negative");
  }
  value = json.get<quint64>();
  return true;
}

bool ReadValue(const Json& json, float& value, Failure& failure) {
  double wide = 0;
  if (!ReadValue(json, wide, failure)) return false;
  // Narrowing a double outside float's range is undefined, so it is refused first.
  if (std::abs(wide) > std::numeric_limits<float>::max()) {
    return failure.Expected("a smaller number");
  }
  value = static_cast<float>(wide);
  return true;
}

bool ReadValue(const Json& json, double& value, Failure& failure) {
  if (!json.is_number()) return failure.Expected("a number");
  value = json.get<double>();
  return true;
}

bool ReadValue(const Json& json, QString& value, Failure& failure) {
  if (!json.is_string()) return failure.Expected("a text");
  value = QString::fromStdString(json.get_ref<const std::string&>());
  return true;
}

bool ReadValue(const Json& json, Json& value, Failure&) {
  value = json;
  return true;
}

const Json* FindField(const Json& object, const char* field) {
  const auto found = object.find(KeyOf(field));
  return found == object.end() ? nullptr : &*found;
}

void AddField(Json& object, const char* field, Json value) {
  object[KeyOf(field)] = std::move(value);
}

Json WriteFloat(float value) {
  // Widening through the shortest text keeps 0.1f from being written as 0.10000000149.
  char text[32];
  double wide = 0;
  // to_chars without a precision gives the shortest text that reads back as the same float, which
  // fits the buffer with room to spare.
  std::from_chars(text, std::to_chars(text, std::end(text), value).ptr, wide);
  return wide;
}

}  // namespace codec
