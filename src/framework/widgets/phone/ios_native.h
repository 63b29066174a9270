#pragma once

#include <QString>

// The permissions that only an iPhone asks for. The app acts as an Android phone, where all are
// granted and no dialog is ever due.
class IOSNative {
 public:
  enum class iOSPermission { Microphone, AppTransparency };
  enum class PermissionState { Denied, Granted, ShouldAsk };

  static PermissionState CheckPermission(iOSPermission) { return PermissionState::Granted; }
  static PermissionState RequestPermission(iOSPermission) { return PermissionState::Granted; }
  static bool CanOpenSettings() { return true; }
  static void OpenSettings(const QString& Title, const QString& Message, const QString& Open,
                           const QString& Cancel) {}
};
