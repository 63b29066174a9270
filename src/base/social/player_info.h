#pragma once

#include <QString>
#include <vector>

#include "engine/record.h"
#include "framework/library/j_date_time.h"

enum class EmailVerficationStatus { Unknown, Unverified, Pending, Confirmed };

// One sign-in identity of an account.
struct EmailInfo {
  QString EmailAddress;
  QString ProviderId;
  QString ProviderUserId;
  QString DisplayName;
  QString ProfileImgUrl;
  EmailVerficationStatus VerificationStatus = EmailVerficationStatus::Unknown;
  RECORD(EmailInfo, EmailAddress, ProviderId, ProviderUserId, DisplayName, ProfileImgUrl,
         VerificationStatus)
};

struct DeviceInfo {
  QString DeviceId;
  QString DeviceModel;
  QString DeviceName;
  QString OsVersion;
  int GraphicsDeviceId = 0;
  int GraphicsVendorId = 0;
  QString GraphicsApiVersion;
  JDateTime LastLogin;

  // The device that the app runs on, as of now.
  static DeviceInfo Current();

  RECORD(DeviceInfo, DeviceId, DeviceModel, DeviceName, OsVersion, GraphicsDeviceId,
         GraphicsVendorId, GraphicsApiVersion, LastLogin)
};

// The devices that an account has used. A new record already lists this one.
struct PlayerDeviceInfo {
  std::vector<DeviceInfo> Devices = {DeviceInfo::Current()};

  // Adds this device, or refreshes its last login.
  void Update();

  RECORD(PlayerDeviceInfo, Devices)
};

// The account's private record.
struct PlayerInfo {
  QString PlayerName;
  std::vector<EmailInfo> EmailAddresses;
  JDateTime TimeCreated;
  JDateTime LastLogin;
  std::vector<QString> Tags;
  PlayerDeviceInfo PlayerDevices;
  QString GameVersion;

  // Stamps a login from this device and this version of the app.
  void UpdateData();

  RECORD(PlayerInfo, PlayerName, EmailAddresses, TimeCreated, LastLogin, Tags, PlayerDevices,
         GameVersion)
};
