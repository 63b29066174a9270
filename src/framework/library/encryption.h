#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Enciphers the few stored settings that a player should not edit by hand. It does not detect
// tampering: an altered text deciphers to nonsense, which its reader then fails to parse.
namespace Encryption {

// Every version of the app must use the same values, or what an earlier one stored is lost.
struct Settings {
  // The CMake settings PELMORA_CIPHER_PASSWORD, PELMORA_CIPHER_SALT and PELMORA_CIPHER_VECTOR.
  static Settings OfThisBuild();

  QByteArray PasswordHash;
  QByteArray SaltKey;
  QByteArray VIKey;  // 16 bytes.
};

// AES-256-CBC, as Base64. NUL characters at the end of the text do not survive.
QString Encrypt(const QString& plainText, const Settings& settings = Settings::OfThisBuild());

// Nothing for a text that is not Base64, or not a whole number of cipher blocks.
std::optional<QString> Decrypt(const QString& encryptedText,
                               const Settings& settings = Settings::OfThisBuild());

}  // namespace Encryption
