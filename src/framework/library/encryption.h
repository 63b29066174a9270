#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Enciphers the few stored settings that a player should not edit by hand. It does not detect
// tampering: an altered text deciphers to nonsense, which its reader then fails to parse.
namespace Encryption {

// The values must stay the same for as long as an installation lives, or what it stored is lost.
struct Settings {
  // Each installation has its own, made at random when it first enciphers a value and kept in
  // "cipher.json" of the data folder, readable only by its owner. An installation that already
  // held values from before goes on with the values of the build that wrote them. Without a data
  // folder they last as long as the process.
  static Settings OfThisInstallation();
  // What versions of the app used before each installation had its own: the CMake settings
  // PELMORA_CIPHER_PASSWORD, PELMORA_CIPHER_SALT and PELMORA_CIPHER_VECTOR.
  static Settings OfEarlierVersions();

  QByteArray PasswordHash;
  QByteArray SaltKey;
  QByteArray VIKey;  // 16 bytes.

  bool operator==(const Settings&) const = default;
};

// AES-256-CBC, as Base64. NUL characters at the end of the text do not survive.
QString Encrypt(const QString& plainText);
QString Encrypt(const QString& plainText, const Settings& settings);

// Nothing for a text that is not Base64, or not a whole number of cipher blocks.
std::optional<QString> Decrypt(const QString& encryptedText);
std::optional<QString> Decrypt(const QString& encryptedText, const Settings& settings);

}  // namespace Encryption
