/*
 * Draws random hex and computes digests through OpenSSL, and keeps a password as one text that
 * holds both salt and key. Hashing a password and testing one share the same derivation, so they
 * agree only while its settings stay put. Malformed base64url ends in a Refusal, a failed random
 * draw or derivation in a plain runtime_error.
 */
#include "server/base/secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <vector>

#include "server/base/refusal.h"

namespace server {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr int kPasswordRounds = 100'000;
constexpr size_t kSaltBytes = 16;

const unsigned char* Raw(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Hex(const Bytes& bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string hex;
  for (const unsigned char byte : bytes) hex += {kDigits[byte >> 4], kDigits[byte & 0xF]};
  return hex;
}

Bytes Sha256(std::string_view text) {
  Bytes digest(SHA256_DIGEST_LENGTH);
  SHA256(Raw(text), text.size(), digest.data());
  return digest;
}

// The salt goes in as its hex characters, not the bytes they spell. A new hash is 32 characters of
// salt, then 64 of key.
std::string Salted(std::string_view password, std::string_view salt) {
  Bytes key(SHA256_DIGEST_LENGTH);
  if (!PKCS5_PBKDF2_HMAC(password.data(), password.size(), Raw(salt), salt.size(), kPasswordRounds,
                         EVP_sha256(), key.size(), key.data())) {
    throw std::runtime_error("cannot hash a password");
  }
  return std::string(salt) + Hex(key);
}

}  // namespace

std::string RandomHex(size_t bytes) {
  Bytes random(bytes);
  if (RAND_bytes(random.data(), random.size()) != 1) throw std::runtime_error("no randomness");
  return Hex(random);
}

std::string Sha256Hex(std::string_view text) { return Hex(Sha256(text)); }

std::string Sha256Base64Url(std::string_view text) {
  const Bytes digest = Sha256(text);
  // 32 bytes become 44 characters and a closing zero, which 64 bytes hold; without the one '=', 43
  // remain.
  Bytes encoded(2 * digest.size());
  const int length = EVP_EncodeBlock(encoded.data(), digest.data(), digest.size());
  std::string result(encoded.begin(), encoded.begin() + length);
  std::erase(result, '=');
  std::replace(result.begin(), result.end(), '+', '-');
  std::replace(result.begin(), result.end(), '/', '_');
  return result;
}

std::string FromBase64Url(std::string text) {
  std::erase(text, '=');
  std::replace(text.begin(), text.end(), '-', '+');
  std::replace(text.begin(), text.end(), '_', '/');
  // Taken before padding is added, because EVP_DecodeBlock counts padding as zero bytes: 3
  // characters give 9 / 4 = 2 bytes, while the padded 4 decode to 3.
  const size_t length = text.size() * 3 / 4;
  text.append((4 - text.size() % 4) % 4, '=');
  Bytes decoded(text.size());
  if (EVP_DecodeBlock(decoded.data(), Raw(text), text.size()) < 0) {
    throw Refusal(kBadRequest, "not base64url");
  }
  return {decoded.begin(), decoded.begin() + length};
}

bool SameSecret(std::string_view one, std::string_view other) {
  return one.size() == other.size() && CRYPTO_memcmp(one.data(), other.data(), one.size()) == 0;
}

std::string HashPassword(std::string_view password) {
  return Salted(password, RandomHex(kSaltBytes));
}

// Reads the salt back from the front of the stored text and derives the key again.
bool PasswordMatches(std::string_view password, std::string_view hashed) {
  return SameSecret(Salted(password, hashed.substr(0, 2 * kSaltBytes)), hashed);
}

}  // namespace server
