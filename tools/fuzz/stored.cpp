// What a player's data folder holds that they could damage by hand: the stored settings and the
// cipher's settings. A damaged settings file is set aside whole, and what was read and saved reads
// back the same. A damaged cipher file gives way to settings that work: what is enciphered then
// deciphers to itself, and any stored text deciphers to something or to nothing.

#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <QDir>

#include "engine/files.h"
#include "engine/json.h"
#include "engine/stored_settings.h"
#include "framework/library/encryption.h"
#include "tools/fuzz/fuzz.h"

namespace {

// Each input has a folder of its own, as the cipher's settings are kept once per folder.
QString NextFolder() {
  static const QString base = (QDir("/dev/shm").exists() ? QString("/dev/shm") : QDir::tempPath()) +
                              QString("/pelmora-fuzz-stored-%1-").arg(getpid());
  static int count = 0;
  return base + QString::number(count++);
}

void Quietly(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", qPrintable(message));
    std::abort();
  }
}

// "" stands for no file.
void Put(const QString& path, const std::string& bytes) {
  if (!bytes.empty()) REQUIRE(ReplaceFile(path, QByteArray::fromStdString(bytes)));
}

void TrySettings(const QString& folder, const std::string& text) {
  Put(folder + "/settings.json", text);
  const auto stored = ParseJson(QByteArray::fromStdString(text));
  const bool damaged = !text.empty() && !(stored && stored->is_object());

  StoredSettings::SetInt("Fuzzed", 1);
  if (damaged) {
    REQUIRE(ReadFile(folder + "/settings.damaged-1.json") == QByteArray::fromStdString(text));
  }
  StoredSettings::Close();
  Json expected = damaged || text.empty() ? Json::object() : *stored;
  expected["Fuzzed"] = 1;
  REQUIRE(ParseJson(ReadFile(folder + "/settings.json").value_or("")) == expected);
  REQUIRE(StoredSettings::GetInt("Fuzzed") == 1);
  StoredSettings::Close();
}

void TryCipher(const QString& folder, const std::string& settings, const QString& text) {
  Put(folder + "/cipher.json", settings);
  Encryption::Decrypt(text);
  QString plain = text;
  while (plain.endsWith(QChar(0))) plain.chop(1);
  REQUIRE(Encryption::Decrypt(Encryption::Encrypt(text)) == plain);

  const auto kept = ParseJson(ReadFile(folder + "/cipher.json").value_or(""));
  REQUIRE(kept && kept->is_object() && kept->contains("VIKey") && (*kept)["VIKey"].is_string());
}

}  // namespace

void Try(std::string_view bytes) {
  static const bool quiet = (qInstallMessageHandler(Quietly), true);
  (void)quiet;
  FuzzedDataProvider input(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  const std::string settings = input.ConsumeRandomLengthString();
  const std::string cipher = input.ConsumeRandomLengthString();
  const QString text = QString::fromStdString(input.ConsumeRemainingBytesAsString());

  const QString folder = NextFolder();
  REQUIRE(DataFolder::Open(folder));
  TrySettings(folder, settings);
  TryCipher(folder, cipher, text);
  QDir(folder).removeRecursively();
}
