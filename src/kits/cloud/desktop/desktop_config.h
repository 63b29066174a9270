/*
 * Holds fetched values apart from those in use, so that new ones can arrive at any moment without
 * changing what callers read.
 */
#pragma once

#include "engine/json.h"
#include "kits/cloud/config_kit.h"

class CloudSocket;

// The local server's remote configuration, kept in "remote_config.json" of the data folder.
class DesktopConfig : public ConfigKit {
 public:
  explicit DesktopConfig(CloudSocket& socket);

  void Configure(const Settings& settings) override { settings_ = settings; }
  void SetDefaults(ConfigTable defaults) override { defaults_ = std::move(defaults); }
  void Fetch(KitCallback<> done) override;
  void Activate() override { active_ = fetched_.values; }
  QString Value(const QString& key) const override;

 private:
  struct Fetched {
    // Unix time of the last adoption, whether fetched or pushed; 0 until there has been one.
    qint64 unixMs = 0;
    ConfigTable values;
    RECORD(Fetched, unixMs, values)
  };

  KitResult<> Adopt(const Json& values);

  Settings settings_;
  ConfigTable defaults_;
  ConfigTable active_;
  Fetched fetched_;
};
