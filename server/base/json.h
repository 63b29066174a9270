#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace server {

using Json = nlohmann::ordered_json;

// Refuses text that is not JSON, or that nests deeply enough to exhaust the stack.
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
