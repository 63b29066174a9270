#pragma once

#include "engine/component.h"
#include "engine/instance.h"

// Acts on the link that the app was opened with, and on those that reach it later.
class DeepLinkManager : public Component, public InstancerPersistant<DeepLinkManager> {
  Q_OBJECT

 public:
  void Handle(const QString& link);

  QString deeplinkURL = "[none]";

 private:
  void OnCreate() override;
};
