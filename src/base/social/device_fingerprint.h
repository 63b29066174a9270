#pragma once

#include <QString>

// What identifies this device to the ban service. On the desktop a device is a data folder.
namespace DeviceFingerprint {

// 64 lower-case hexadecimal digits. Clearing the stored settings does not change it.
QString GetFingerprint();
QString GetPlatformId();
QString DeviceModel();

}  // namespace DeviceFingerprint
