#include "framework/library/encryption.h"

#include <openssl/evp.h>

#include <array>
#include <memory>

namespace Encryption {
namespace {

constexpr int kBlockSize = 16;
constexpr int kKeySize = 32;
constexpr int kKeyIterations = 1000;

enum Direction { kDecipher = 0, kEncipher = 1 };

const unsigned char* Bytes(const QByteArray& data) {
  return reinterpret_cast<const unsigned char*>(data.constData());
}

// `blocks` holds a whole number of blocks, as does the result.
QByteArray RunCipher(QByteArray blocks, Direction direction, const Settings& settings) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  std::array<unsigned char, kKeySize> key{};
  auto* data = reinterpret_cast<unsigned char*>(blocks.data());
  int written = 0;
  const bool done =
      context && settings.VIKey.size() == kBlockSize &&
      PKCS5_PBKDF2_HMAC_SHA1(settings.PasswordHash.constData(), settings.PasswordHash.size(),
                             Bytes(settings.SaltKey), settings.SaltKey.size(), kKeyIterations,
                             kKeySize, key.data()) &&
      EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(),
                        Bytes(settings.VIKey), direction) &&
      EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
      EVP_CipherUpdate(context.get(), data, &written, data, blocks.size());
  if (!done) qFatal("The cipher for stored values cannot run with these settings.");
  return blocks;
}

}  // namespace

Settings Settings::OfThisBuild() {
  return {PELMORA_CIPHER_PASSWORD, PELMORA_CIPHER_SALT, PELMORA_CIPHER_VECTOR};
}

QString Encrypt(const QString& plainText, const Settings& settings) {
  QByteArray bytes = plainText.toUtf8();
  while (bytes.size() % kBlockSize != 0) bytes.append('\0');
  return QString::fromLatin1(RunCipher(bytes, kEncipher, settings).toBase64());
}

std::optional<QString> Decrypt(const QString& encryptedText, const Settings& settings) {
  const auto blocks = QByteArray::fromBase64Encoding(encryptedText.toUtf8(),
                                                     QByteArray::AbortOnBase64DecodingErrors);
  if (!blocks || blocks.decoded.size() % kBlockSize != 0) return std::nullopt;
  QByteArray bytes = RunCipher(blocks.decoded, kDecipher, settings);
  while (bytes.endsWith('\0')) bytes.chop(1);
  return QString::fromUtf8(bytes);
}

}  // namespace Encryption
