#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "server/base/json_members.h"

namespace server {

// Objects keep their members in the order in which they were first written.
using Json = nlohmann::basic_json<IndexedMembers>;

// What one text from outside may hold: its length is checked before it is read, its nesting and
// its number of values while it is, so that no request costs more than these.
inline constexpr size_t kLongestJson = 1 << 20;
inline constexpr int kDeepestJson = 64;
inline constexpr size_t kMostJsonValues = 20'000;

// Refuses text that is not JSON (400), or that holds more than the bounds above (413).
Json ParseJson(std::string_view text);

// Tolerant readers. The database drops empty containers and clients write parts of it, so a member
// that is absent or of another type reads as the fallback.
const Json& Child(const Json& object, std::string_view key);
std::string Text(const Json& object, std::string_view key);
std::int64_t Integer(const Json& object, std::string_view key, std::int64_t fallback = 0);
double Number(const Json& object, std::string_view key);
bool Flag(const Json& object, std::string_view key, bool fallback = false);

// The member's text; refuses the request when there is none.
std::string RequiredText(const Json& object, std::string_view key);

// The first record of `list` whose member `key` is `text`, or null.
const Json& FindBy(const Json& list, std::string_view key, std::string_view text);
bool Holds(const Json& list, std::string_view text);

// The client's dates are {"value": Unix milliseconds}.
inline constexpr std::int64_t kSecondMs = 1000;
inline constexpr std::int64_t kMinuteMs = 60 * kSecondMs;
inline constexpr std::int64_t kHourMs = 60 * kMinuteMs;
inline constexpr std::int64_t kDayMs = 24 * kHourMs;
Json MakeDate(std::int64_t unixMs);
std::int64_t Date(const Json& object, std::string_view key);

}  // namespace server
