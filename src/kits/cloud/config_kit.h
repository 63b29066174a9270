#pragma once

#include <map>

#include "kits/kit_result.h"

using ConfigTable = std::map<QString, QString>;

// The remote configuration. What is fetched is kept across runs, and is seen once activated.
class ConfigKit : public QObject {
 public:
  struct Settings {
    qint64 fetch_timeout_ms = 0;
    // What was fetched less long ago than this is used again without a request.
    qint64 minimum_fetch_interval_ms = 0;
  };

  virtual void Configure(const Settings& settings) = 0;
  virtual void SetDefaults(ConfigTable defaults) = 0;
  // A fault leaves what was fetched before.
  virtual void Fetch(KitCallback<> done) = 0;
  virtual void Activate() = 0;
  // The active value, else the default, else the empty text.
  virtual QString Value(const QString& key) const = 0;

  // The backend pushed a new configuration, which now waits to be activated; or listening failed.
  Event<const KitResult<>&> Updated;
};
