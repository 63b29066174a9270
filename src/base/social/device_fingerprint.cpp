/*
 * Gives the device a lasting id: a SHA-256 hash over the platform id and a description of the
 * hardware. The result is stored on first use, and later calls return the stored text, so a change
 * of memory or processor does not alter it while the setting remains.
 */
#include "base/social/device_fingerprint.h"

#include <unistd.h>

#include <QCryptographicHash>
#include <QSysInfo>
#include <QThread>

#include "engine/stored_settings.h"
#include "kits/installation.h"

namespace {

constexpr const char* LocalUUIDKey = "local_device_uuid";

QString HardwareDescription() {
  // The product is taken in 64 bits, and `*` binds tighter than `>>`, so the shift applies to the
  // whole byte count: 2097152 pages of 4096 bytes give 8192.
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
  const QString id = Installation::DeviceId();
  return id.isEmpty() ? "unknown_android" : id;
}

QString DeviceFingerprint::DeviceModel() { return "Desktop " + QSysInfo::productType(); }
