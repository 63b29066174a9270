/*
 * Names this installation by one SHA-256 hex string: an id kept in the data folder is joined with
 * a description of the hardware, hashed and stored in the settings. Later calls return the stored
 * string, so new hardware does not change it while that setting lasts.
 */
#include "social/device_fingerprint.h"

#include <unistd.h>

#include <QCryptographicHash>
#include <QSysInfo>
#include <QThread>
#include <QUuid>

#include "engine/files.h"
#include "engine/stored_settings.h"

namespace {

constexpr const char* LocalUUIDKey = "local_device_uuid";

QString HardwareDescription() {
  // The page count is widened to 64 bits before it is multiplied, and the shift applies to the
  // whole product: 2,097,152 pages of 4096 bytes give 8192 megabytes.
  const qint64 megabytes = qint64{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGE_SIZE) >> 20;
  return QStringLiteral("%1|%2|%3|%4")
      .arg(DeviceFingerprint::DeviceModel(), QSysInfo::currentCpuArchitecture())
      .arg(QThread::idealThreadCount())
      .arg(megabytes);
}

}  // namespace

QString DeviceFingerprint::GetFingerprint() {
  QString fingerprint = StoredSettings::GetString(LocalUUIDKey);
  if (fingerprint.isEmpty()) {
    const QByteArray identity = (GetPlatformId() + '|' + HardwareDescription()).toUtf8();
    fingerprint = QCryptographicHash::hash(identity, QCryptographicHash::Sha256).toHex();
    StoredSettings::SetString(LocalUUIDKey, fingerprint);
  }
  return fingerprint;
}

QString DeviceFingerprint::GetPlatformId() {
  constexpr const char* kUnknown = "unknown_android";
  if (!DataFolder::IsOpen()) return kUnknown;
  const QString path = DataFolder::Path("device_id");
  if (const auto kept = ReadFile(path); kept && !kept->isEmpty()) return *kept;
  // Not from the engine's generator: two runs with one seed are still two devices.
  const QByteArray id = QUuid::createUuid().toByteArray(QUuid::Id128);
  // An id that could not be written is not handed out, since the next call would make a different
  // one.
  return ReplaceFile(path, id) ? QString(id) : kUnknown;
}

QString DeviceFingerprint::DeviceModel() { return "Desktop " + QSysInfo::productType(); }
