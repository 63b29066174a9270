/*
 * Turns outside text into a `Json` value under fixed bounds, and reads members from such values
 * without failing on absent or mistyped ones. `ParseJson` checks the length, then lets the
 * library's parser send events to `BoundedReader`, which attaches each value to the innermost open
 * container. Most of the readers go through `Child`, which yields a shared null when there is
 * nothing to find.
 */
#include "server/base/json.h"

#include <vector>

#include "server/base/refusal.h"

namespace server {
namespace {

// `Child` and `FindBy` return references to this, so it has to outlive their callers' use.
const Json kNull;

// Builds the value as the text is read, and stops at the first bound that it passes.
class BoundedReader {
 public:
  using Binary = Json::binary_t;

  Json& Value() { return value_; }

  // `Add` returns a pointer that is never null, which converts to true and tells the parser to go
  // on.
  bool null() { return Add(nullptr); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(Json::number_integer_t value) { return Add(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
  bool number_float(Json::number_float_t value, const std::string&) { return Add(value); }
  bool string(std::string& value) { return Add(std::move(value)); }
  bool binary(Binary& value) { return Add(std::move(value)); }

  bool start_object(size_t) { return Open(Json::object()); }
  bool key(std::string& key) {
    // Makes the member at once, as null, and the next value fills it. A repeated key finds the
    // existing member, so the later value wins in the earlier place.
    member_ = &(*open_.back())[std::move(key)];
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(size_t) { return Open(Json::array()); }
  bool end_array() { return Close(); }

  bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) {
    throw Refusal(kBadRequest, "not JSON");
  }

 private:
  Json* Add(Json value) {
    // Containers count as well: [1,2] is three values. Keys do not count.
    if (++values_ > kMostJsonValues) {
      throw Refusal(kTooLarge,
                    "the JSON holds over " + std::to_string(kMostJsonValues) + " values");
    }
    if (open_.empty()) return &(value_ = std::move(value));
    Json& parent = *open_.back();
    if (parent.is_array()) return &parent.emplace_back(std::move(value));
    return &(*member_ = std::move(value));
  }

  bool Open(Json container) {
    if (open_.size() == kDeepestJson) throw Refusal(kTooLarge, "the JSON nests too deeply");
    // These pointers stay valid because a container gets no new elements while one inside it is
    // open, so its storage does not move.
    open_.push_back(Add(std::move(container)));
    return true;
  }

  bool Close() {
    open_.pop_back();
    return true;
  }

  Json value_;
  std::vector<Json*> open_;
  Json* member_ = nullptr;
  size_t values_ = 0;
};

}  // namespace

Json ParseJson(std::string_view text) {
  if (text.size() > kLongestJson) {
    throw Refusal(kTooLarge, "the JSON is over " + std::to_string(kLongestJson) + " bytes long");
  }
  BoundedReader reader;
  // The result can be ignored, since a syntax error leaves through the exception in `parse_error`.
  Json::sax_parse(text, &reader);
  return std::move(reader.Value());
}

const Json& Child(const Json& object, std::string_view key) {
  // On anything but an object, `find` gives `end()`, so lookups can be chained through missing
  // levels.
  const auto member = object.find(key);
  return member == object.end() ? kNull : *member;
}

std::string Text(const Json& object, std::string_view key) {
  const Json& value = Child(object, key);
  return value.is_string() ? value.get<std::string>() : std::string();
}

std::int64_t Integer(const Json& object, std::string_view key, std::int64_t fallback) {
  const Json& value = Child(object, key);
  // A number written with a fraction, even 5.0, is not an integer here and gives the fallback.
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
  // An empty string passes; an absent member or one of another type is refused.
  if (!Child(object, key).is_string()) {
    throw Refusal(kBadRequest, "\"" + std::string(key) + "\" is missing");
  }
  return Text(object, key);
}

const Json& FindBy(const Json& list, std::string_view key, std::string_view text) {
  for (const Json& record : list) {
    // Records that are not objects read as null and so never match.
    if (Child(record, key) == text) return record;
  }
  return kNull;
}

bool Holds(const Json& list, std::string_view text) {
  return std::find(list.begin(), list.end(), Json(text)) != list.end();
}

Json MakeDate(std::int64_t unixMs) { return {{"value", unixMs}}; }

std::int64_t Date(const Json& object, std::string_view key) {
  // A missing or malformed date reads as 0.
  return Integer(Child(object, key), "value");
}

}  // namespace server
