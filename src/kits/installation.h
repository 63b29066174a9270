#pragma once

#include <QString>

// Random ids that belong to the data folder. They outlast the clearing of the stored settings.
class Installation {
 public:
  static QString DeviceId();
  static QString AnalyticsId();
};
