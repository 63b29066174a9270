#pragma once

#include <string>
#include <string_view>

namespace server {

// Unguessable, and only lower-case hexadecimal digits, so safe in keys, addresses and file names.
std::string RandomHex(size_t bytes = 24);

std::string Sha256Hex(std::string_view text);
std::string Sha256Base64Url(std::string_view text);
// Padding is optional. Refuses the request on anything else.
std::string FromBase64Url(std::string text);

// Takes the same time wherever the two differ.
bool SameSecret(std::string_view one, std::string_view other);

// A salted, slow digest, and the test of a password against one.
std::string HashPassword(std::string_view password);
bool PasswordMatches(std::string_view password, std::string_view hashed);

}  // namespace server
