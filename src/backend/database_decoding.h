#pragma once

// Between the database's JSON text and the callers' types.

#include <optional>
#include <vector>

#include "engine/callback.h"
#include "engine/json.h"

// Anything that can be written to a location.
struct DatabaseValue {
  DatabaseValue(std::nullptr_t) {}
  DatabaseValue(const char* text) : json(text) {}
  template <class T>
  DatabaseValue(const T& value) : json(ToJson(value)) {}

  Json json;
};

// The stored form of a list.
template <class T>
struct ArrayContainer {
  std::vector<T> Value;
  RECORD(ArrayContainer, Value)
};

// Logs why a text did not fit its type, and tells `onFailed`.
void RejectJson(const QString& error, const StringCallback& onFailed);
// Failure callbacks that add their operation's log line.
StringCallback CastFailure(const char* operation, VoidCallback onFailed);
StringCallback ArrayFailure(VoidCallback onFailed);

// A receiver of JSON text that ends with `onLoaded`'s owner. A null text gives an absent record.
template <class T>
StringCallback DecodeInto(Callback<const std::optional<T>&> onLoaded, StringCallback onFailed) {
  return {onLoaded.owner(), [onLoaded, onFailed](const QString& text) {
            if (text.isNull()) return onLoaded(std::nullopt);
            QString error;
            const std::optional<T> record = FromJsonText<T>(text, &error);
            record ? onLoaded(record) : RejectJson(error, onFailed);
          }};
}

// The same, but a null text gives a new T.
template <class T>
StringCallback DecodeValueInto(Callback<const T&> onLoaded, StringCallback onFailed) {
  const auto orNew = [onLoaded](const std::optional<T>& value) { onLoaded(value.value_or(T())); };
  return DecodeInto<T>({onLoaded.owner(), orNew}, onFailed);
}
