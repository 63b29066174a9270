/*
 * Turns text into Base64 of AES-256-CBC and back, under a password, a salt and a start vector. The
 * calls without settings take them from one shared Installation, which reads, makes and remembers
 * them per data folder. Encrypting fills the last block with NULs and deciphering strips them.
 * Malformed text gives nothing, while a cipher or random source that fails ends the process.
 */
#include "framework/library/encryption.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QFile>
#include <array>
#include <memory>
#include <mutex>

#include "engine/files.h"
#include "engine/json.h"
#include "framework/library/vl_debug_logger.h"

namespace Encryption {
namespace {

constexpr int kBlockSize = 16;
constexpr int kKeySize = 32;
// Goes into the key derivation: another count gives another key, and values already stored could
// no longer be read.
constexpr int kKeyIterations = 1000;
// This length and the next shape only newly made settings; ReadSettings takes a password and a
// salt of any length.
constexpr int kPasswordLength = 23;
constexpr int kSaltLength = 22;
constexpr auto kSettingsFile = "cipher.json";

const VlDebugLogger DebugLogger("[Encryption]:");

// The numbers are those that EVP_CipherInit_ex expects for its direction.
enum Direction { kDecipher = 0, kEncipher = 1 };

const unsigned char* Bytes(const QByteArray& data) {
  return reinterpret_cast<const unsigned char*>(data.constData());
}

// `blocks` holds a whole number of blocks, as does the result.
QByteArray RunCipher(QByteArray blocks, Direction direction, const Settings& settings) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  std::array<unsigned char, kKeySize> key{};
  // The non-const data() detaches the array from any copy that shares it, so working in place
  // leaves the caller's bytes alone.
  auto* data = reinterpret_cast<unsigned char*>(blocks.data());
  // Required by the update call but not read: with padding off and whole blocks, the update puts
  // out everything and no final call is needed.
  int written = 0;
  // The chain stops at the first failure. The vector's size is checked early because OpenSSL gets
  // only a pointer and reads 16 bytes from it.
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

std::optional<QByteArray> CipherBlocks(const QString& encryptedText) {
  const auto blocks = QByteArray::fromBase64Encoding(encryptedText.toUtf8(),
                                                     QByteArray::AbortOnBase64DecodingErrors);
  // 16 or 32 decoded bytes pass, 20 do not. Empty text passes as zero blocks and deciphers to
  // empty text.
  if (!blocks || blocks.decoded.size() % kBlockSize != 0) return std::nullopt;
  return blocks.decoded;
}

// Wrong settings are not noticed here: the bytes come out as garbage, and fromUtf8 replaces what
// is not valid UTF-8.
QString Decipher(const QByteArray& blocks, const Settings& settings) {
  QByteArray bytes = RunCipher(blocks, kDecipher, settings);
  while (bytes.endsWith('\0')) bytes.chop(1);
  return QString::fromUtf8(bytes);
}

// Printable ASCII, so that the values keep the form that the build settings have.
QByteArray RandomPhrase(int length) {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  QByteArray bytes(length, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), length) != 1) {
    qFatal("No random bytes for the cipher of stored values.");
  }
  // The alphabet has 64 characters and 256 is a multiple of 64, so the remainder favours none of
  // them.
  for (char& byte : bytes) byte = kAlphabet[static_cast<unsigned char>(byte) % 64];
  return bytes;
}

std::optional<Settings> ReadSettings(const QString& path) {
  const auto bytes = ReadFile(path);
  const auto json = bytes ? ParseJson(*bytes) : std::nullopt;
  if (!json || !json->is_object()) return std::nullopt;
  Settings settings;
  for (const auto& [key, into] : {std::pair{"PasswordHash", &settings.PasswordHash},
                                  {"SaltKey", &settings.SaltKey},
                                  {"VIKey", &settings.VIKey}}) {
    const auto value = json->find(key);
    if (value == json->end() || !value->is_string()) return std::nullopt;
    *into = QByteArray::fromStdString(value->get<std::string>());
  }
  // A vector of the wrong length makes the file count as damaged here, where otherwise RunCipher
  // would end the process.
  if (settings.VIKey.size() != kBlockSize) return std::nullopt;
  return settings;
}

void WriteSettings(const QString& path, const Settings& settings) {
  const Json json = {{"PasswordHash", settings.PasswordHash.toStdString()},
                     {"SaltKey", settings.SaltKey.toStdString()},
                     {"VIKey", settings.VIKey.toStdString()}};
  // A failed write is only logged; the caller still remembers the settings, so they work until the
  // process ends.
  if (!ReplaceFile(path, JsonText(json).toUtf8(), FileAccess::OwnerOnly)) {
    DebugLogger.LogError("Cannot keep the cipher settings in " + path +
                         "; what is enciphered now cannot be read after a restart.");
  }
}

// The settings of the open data folder, found or made once per folder.
class Installation {
 public:
  // `forStoredText`: the caller deciphers a value that is already stored. An installation that
  // has no settings file yet stored it under the values of its build.
  Settings Get(bool forStoredText) {
    // Held through the reading and writing of the file, so that two threads asking first cannot
    // make two different sets.
    const std::scoped_lock lock(mutex_);
    const QString folder = DataFolder::IsOpen() ? DataFolder::Path() : QString();
    // The remembered settings hold while the folder stays the same; a later change to the file is
    // not seen.
    if (settings_ && folder == folder_) return *settings_;
    // With no folder open, nothing is written. Once a folder opens, the paths differ and that
    // folder's settings take over.
    if (folder.isEmpty()) return Remember(folder, Made());
    const QString path = DataFolder::Path(kSettingsFile);
    if (const auto kept = ReadSettings(path)) return Remember(folder, *kept);
    // A damaged file is reported, then replaced below just like a missing one.
    if (QFile::exists(path)) {
      DebugLogger.LogError(path + " is damaged; values enciphered before cannot be read.");
    }
    // The first call for a folder without usable settings decides: its choice is written and
    // remembered, and later calls get it whatever they pass.
    const Settings settings = forStoredText ? Settings::OfEarlierVersions() : Made();
    WriteSettings(path, settings);
    return Remember(folder, settings);
  }

 private:
  static Settings Made() {
    return {RandomPhrase(kPasswordLength), RandomPhrase(kSaltLength), RandomPhrase(kBlockSize)};
  }

  Settings Remember(const QString& folder, const Settings& settings) {
    folder_ = folder;
    settings_ = settings;
    return settings;
  }

  std::mutex mutex_;
  QString folder_;
  std::optional<Settings> settings_;
};

Installation& TheInstallation() {
  static Installation installation;
  return installation;
}

}  // namespace

Settings Settings::OfThisInstallation() { return TheInstallation().Get(false); }

Settings Settings::OfEarlierVersions() {
  return {PELMORA_CIPHER_PASSWORD, PELMORA_CIPHER_SALT, PELMORA_CIPHER_VECTOR};
}

QString Encrypt(const QString& plainText) {
  return Encrypt(plainText, TheInstallation().Get(false));
}

std::optional<QString> Decrypt(const QString& encryptedText) {
  // Checked before the settings are asked for, so that malformed text cannot cause a settings file
  // to be written.
  const auto blocks = CipherBlocks(encryptedText);
  if (!blocks) return std::nullopt;
  // Only a real cipher text can have been written by an earlier version.
  return Decipher(*blocks, TheInstallation().Get(!blocks->isEmpty()));
}

QString Encrypt(const QString& plainText, const Settings& settings) {
  // Five bytes are filled up to 16, which make 24 Base64 characters. A text of exactly 16 bytes
  // gets no filling, and an empty one stays empty.
  QByteArray bytes = plainText.toUtf8();
  while (bytes.size() % kBlockSize != 0) bytes.append('\0');
  return QString::fromLatin1(RunCipher(bytes, kEncipher, settings).toBase64());
}

std::optional<QString> Decrypt(const QString& encryptedText, const Settings& settings) {
  const auto blocks = CipherBlocks(encryptedText);
  return blocks ? std::optional(Decipher(*blocks, settings)) : std::nullopt;
}

}  // namespace Encryption
