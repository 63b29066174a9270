/*
 * Converts values to and from JSON, picking at compile time the branch that suits each type.
 * FromJson starts from a default value and passes it to codec::Read, which descends through fields
 * and elements by calling itself; ToJson goes the same way in the other direction. The first
 * failure stops the read, and Failure collects the path as the calls return. The order of the
 * branches in Read and ToJson matters, because one type can satisfy several concepts.
 */
#pragma once

// The record codec. Include it from .cpp files only; headers need just engine/record.h.

#include <QByteArray>
#include <QString>
#include <boost/mp11.hpp>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "engine/record.h"

using Json = nlohmann::ordered_json;

// Nothing for text that is not JSON, or that nests deeply enough to threaten the stack.
std::optional<Json> ParseJson(const QByteArray& utf8);
std::optional<Json> ParseJson(const QString& text);
QString JsonText(const Json& json);

// Fields may be bool, integers, float, double, enumerations, QString, Json, records, and
// std::optional, std::shared_ptr, std::vector, QList or std::map (keyed by QString) of those.
// A type with the members `Json ToJson() const` and `bool FromJson(const Json&)` speaks for itself.
template <class T>
Json ToJson(const T& value);

// An absent or null key keeps its default and an unknown key is ignored. A wrong type gives
// nothing, and `error` then says where.
template <class T>
std::optional<T> FromJson(const Json& json, QString* error = nullptr);

template <class T>
QString ToJsonText(const T& value) {
  return JsonText(ToJson(value));
}

// `text` is a QString or UTF-8 in a QByteArray.
template <class T, class Text>
std::optional<T> FromJsonText(const Text& text, QString* error = nullptr) {
  // The overloads of ParseJson decide by the type of the text. `error` is written only on failure,
  // so a caller should not take its old contents for a new message.
  if (const auto json = ParseJson(text)) return FromJson<T>(*json, error);
  if (error) *error = "not JSON";
  return std::nullopt;
}

namespace codec {

// Where and why a read failed. The path grows as the failure returns through the nesting.
struct Failure {
  bool Expected(const char* what);
  bool Inside(std::string_view key);
  QString Text() const;

  // Keys joined by slashes, outermost first; empty while the failure concerns the value at hand.
  std::string path;
  // Not owned: Expected must be given text that outlives the failure, such as a literal.
  const char* expected = "";
};

// The work that is the same for all records stays out of the templates.
using ElementReader = bool (*)(const Json&, const std::string& key, void* into, Failure&);
// `into` is the container with its type erased; `read` has to be the function that casts it back
// to that same type.
bool ReadElements(const Json& json, bool keyed, ElementReader read, void* into, Failure& failure);
bool ReadInteger(const Json& json, qint64 min, qint64 max, qint64& value, Failure& failure);
bool ReadValue(const Json& json, bool& value, Failure& failure);
bool ReadValue(const Json& json, quint64& value, Failure& failure);
bool ReadValue(const Json& json, float& value, Failure& failure);
bool ReadValue(const Json& json, double& value, Failure& failure);
bool ReadValue(const Json& json, QString& value, Failure& failure);
bool ReadValue(const Json& json, Json& value, Failure& failure);
const Json* FindField(const Json& object, const char* field);
void AddField(Json& object, const char* field, Json value);
Json WriteFloat(float value);

// Tests for FromJson alone, yet ToJson relies on this concept as well, so such a type needs both
// members.
template <class T>
concept SelfCoded = requires(T value, const Json& json) { value.FromJson(json); };
// True where a ReadValue overload can bind to T itself. An int cannot bind to a double&, so it
// falls through to the range-checked integer branch.
template <class T>
concept Scalar = requires(const Json& json, T& value, Failure& f) { ReadValue(json, value, f); };
// Matches std::optional and std::shared_ptr, which both can be dereferenced and reset.
template <class T>
concept Nullable = requires(T value) { *value, value.reset(); };
template <class T>
concept Map = requires { typename T::mapped_type; };
// QString and Json can meet this too, having push_back and a value_type, so they must be dealt
// with before lists are considered. Elements need a default constructor.
template <class T>
concept List = requires(T list) { list.push_back(typename T::value_type{}); };
template <class T>
concept NamedEnum = boost::describe::has_describe_enumerators<T>::value;
// The described public members, with those of described base classes; private ones are neither
// written nor read.
template <class T>
using Fields = boost::describe::describe_members<T, boost::describe::mod_public |
                                                        boost::describe::mod_inherited>;

// Declared ahead because the field and element readers call it and it calls them.
template <class T>
bool Read(const Json& json, T& value, Failure& failure);

template <class T>
bool ReadField(const Json& object, const char* field, T& value, Failure& failure) {
  const Json* json = FindField(object, field);
  // An absent key succeeds and leaves the value alone; a failed read adds the field's name to the
  // path and returns false.
  return !json || Read(*json, value, failure) || failure.Inside(field);
}

template <class T, template <class...> class L, class... F>
bool ReadFields(const Json& json, T& record, Failure& failure, L<F...>) {
  if (!json.is_object()) return failure.Expected("an object");
  // The fold stops at the first failing field. Earlier fields are already filled by then, but
  // FromJson throws the half-read record away.
  return (ReadField(json, F::name, record.*F::pointer, failure) && ...);
}

template <class T, template <class...> class L, class... F>
Json WriteFields(const T& record, L<F...>) {
  // Json keeps insertion order, so the keys appear in the order of the descriptors.
  Json object = Json::object();
  (AddField(object, F::name, ToJson(record.*F::pointer)), ...);
  return object;
}

// `into` must point to a T. Read guarantees it by passing &ReadElement<T> together with the
// address of its own T.
template <class T>
bool ReadElement(const Json& json, const std::string& key, void* into, Failure& failure) {
  T& container = *static_cast<T*>(into);
  if constexpr (Map<T>) {
    return Read(json, container[QString::fromStdString(key)], failure);
  } else {
    // Read into a local first: std::vector<bool> has no real bool to refer to, and an element that
    // fails is not appended.
    typename T::value_type element{};
    if (!Read(json, element, failure)) return false;
    container.push_back(std::move(element));
    return true;
  }
}

template <class T>
bool ReadEnum(const Json& json, T& value, Failure& failure) {
  if constexpr (NamedEnum<T>) {
    // A text has to be one of the names; an unknown one fails here instead of being tried as a
    // number. An enumeration without described names takes numbers only.
    if (json.is_string()) {
      return boost::describe::enum_from_string(json.get<std::string>().c_str(), value) ||
             failure.Expected("a known name");
    }
  }
  std::underlying_type_t<T> number{};
  if (!Read(json, number, failure)) return false;
  // The number is checked against the underlying type's range, not against the enumerators.
  value = static_cast<T>(number);
  return true;
}

template <class T>
bool Read(const Json& json, T& value, Failure& failure) {
  // Null keeps what the value already holds: a field its default, while a null in a list adds a
  // default element.
  if (json.is_null()) return true;
  if constexpr (Scalar<T>) {
    return ReadValue(json, value, failure);
  } else if constexpr (SelfCoded<T>) {
    return value.FromJson(json) || failure.Expected("another form");
  } else if constexpr (std::is_enum_v<T>) {
    return ReadEnum(json, value, failure);
  } else if constexpr (std::is_integral_v<T>) {
    using Limits = std::numeric_limits<std::conditional_t<sizeof(T) == 8, qint64, T>>;
    qint64 number = 0;
    // The limits are those of the field's own type, so an unsigned 8-bit field takes 0 to 255 and
    // refuses 256 before the cast could wrap it to 0.
    if (!ReadInteger(json, Limits::min(), Limits::max(), number, failure)) return false;
    value = static_cast<T>(number);
    return true;
  } else if constexpr (Nullable<T>) {
    if constexpr (requires { typename T::element_type; }) {
      // A new object rather than a write through the old pointer, whose object others may share.
      // An element_type tells a shared pointer from an optional.
      value = std::make_shared<typename T::element_type>();
    } else {
      value.emplace();
    }
    return Read(json, *value, failure);
  } else if constexpr (Map<T> || List<T>) {
    // What is read replaces the default contents: a list that defaults to 1, 2 and reads [3] ends
    // as 3 alone.
    value.clear();
    return ReadElements(json, Map<T>, &ReadElement<T>, &value, failure);
  } else {
    // Anything left over is taken for a record, so a type without a description fails to compile
    // here.
    return ReadFields(json, value, failure, Fields<T>{});
  }
}

}  // namespace codec

// QString, float and Json are settled before the broader branches: a float would otherwise be
// widened directly, and a QString would be written as a list of characters.
template <class T>
Json ToJson(const T& value) {
  if constexpr (std::is_same_v<T, QString>) {
    return value.toStdString();
  } else if constexpr (std::is_same_v<T, float>) {
    return codec::WriteFloat(value);
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, Json>) {
    return value;
  } else if constexpr (codec::SelfCoded<T>) {
    return value.ToJson();
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (codec::NamedEnum<T>) {
      // A value without a name gives null here and is written as its number, which ReadEnum
      // accepts as well.
      if (const char* name = boost::describe::enum_to_string(value, nullptr)) return name;
    }
    return static_cast<qint64>(value);
  } else if constexpr (codec::Nullable<T>) {
    // Empty becomes null. Since reading null keeps the default, a field whose default is not empty
    // comes back with that default.
    return value ? ToJson(*value) : Json();
  } else if constexpr (codec::Map<T>) {
    Json object = Json::object();
    for (const auto& [key, element] : value) object[key.toStdString()] = ToJson(element);
    return object;
  } else if constexpr (codec::List<T>) {
    Json array = Json::array();
    // The element type is spelled out because std::vector<bool> yields proxies; the reference
    // turns each into a real bool before ToJson picks a branch.
    for (const typename T::value_type& element : value) array.push_back(ToJson(element));
    return array;
  } else {
    return codec::WriteFields(value, codec::Fields<T>{});
  }
}

template <class T>
std::optional<T> FromJson(const Json& json, QString* error) {
  // Built with T's own defaults, which is what absent keys keep.
  std::optional<T> value(std::in_place);
  codec::Failure failure;
  if (codec::Read(json, *value, failure)) return value;
  if (error) *error = failure.Text();
  return std::nullopt;
}
