#pragma once

#include "app/links.h"
#include "engine/device.h"

// Button actions that open the store pages of the maker's other games.
class OtherGames : public QObject {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE void Vrenk() const { Device::Get().OpenUrl(Links::Get().VrenkPage); }
  Q_INVOKABLE void Lumbrix() const { Device::Get().OpenUrl(Links::Get().LumbrixPage); }
};
