#include "server/base/json.h"

#include "server/base/refusal.h"

namespace server {
namespace {

constexpr int kMaxNesting = 64;
const Json kNull;

bool NestsTooDeeply(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size() && depth <= kMaxNesting; ++i) {
    const char c = text[i];
    if (c == '"') {
      inString = !inString;
    } else if (inString) {
      if (c == '\\') ++i;
    } else {
      depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
  }
  return depth > kMaxNesting;
}

}  // namespace

Json ParseJson(std::string_view text) {
  if (NestsTooDeeply(text)) throw Refusal(kBadRequest, "the JSON nests too deeply");
  Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) throw Refusal(kBadRequest, "not JSON");
  return value;
}

const Json& Child(const Json& object, std::string_view key) {
  const auto member = object.find(key);
  return member == object.end() ? kNull : *member;
}

std::string Text(const Json& object, std::string_view key) {
  const Json& value = Child(object, key);
  return value.is_string() ? value.get<std::string>() : std::string();
}

std::int64_t Integer(const Json& object, std::string_view key, std::int64_t fallback) {
  const Json& value = Child(object, key);
  return value.is_number_integer() ? value.get<std::int64_t>() : fallback;
}

double Number(const Json& object, std::string_view key) {
  const Json& value = Child(object, key);
  return value.is_number() ? value.get<double>() : 0;
}

bool Flag(const Json& object, std::string_view key, bool fallback) {
  const Json& value = Child(object, key);
  return value.is_boolean() ? value.get<bool>() : fallback;
}

std::string RequiredText(const Json& object, std::string_view key) {
  if (!Child(object, key).is_string()) {
    throw Refusal(kBadRequest, "\"" + std::string(key) + "\" is missing");
  }
  return Text(object, key);
}

const Json& FindBy(const Json& list, std::string_view key, std::string_view text) {
  for (const Json& record : list) {
    if (Child(record, key) == text) return record;
  }
  return kNull;
}

bool Holds(const Json& list, std::string_view text) {
  return std::find(list.begin(), list.end(), Json(text)) != list.end();
}

Json MakeDate(std::int64_t unixMs) { return {{"value", unixMs}}; }

std::int64_t Date(const Json& object, std::string_view key) {
  return Integer(Child(object, key), "value");
}

}  // namespace server
