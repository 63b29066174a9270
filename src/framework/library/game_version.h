#pragma once

#include <QString>

#include "engine/callback.h"
#include "engine/record.h"

struct GameVersionData {
  // "3.4.1.57"
  QString GetPackageVersion() const { return appVersion + '.' + buildNumber; }
  // "3.4.1 (57)"
  QString GetFormattedPackageVersion() const { return appVersion + " (" + buildNumber + ')'; }

  QString appVersion;
  QString buildNumber;
  QString engineVersion;
  RECORD(GameVersionData, appVersion, buildNumber, engineVersion)
};

// The app's own version. The build number comes from a file that the build ships; until that has
// been read, a frame after it was first asked for, the number is "0".
class VL_GameVersion {
 public:
  static constexpr char FILE_NAME[] = "GameVersion.json";
  // Rooms and invitations of another protocol version are skipped.
  static inline const QString OnlineVersion = "3.28.6";
  // Once the file's record has taken the place of the default one, for what showed that.
  static inline Event<> Replaced;

  static GameVersionData Version();
  static void Initialize();
  static void Initialize(const QString& path);
};
