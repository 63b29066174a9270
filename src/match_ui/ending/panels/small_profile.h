#pragma once

#include "engine/component.h"

class PlayerInfoUI;

// One seat on a result panel. Unlike its seat panel it gives a player's whole name, and a friendly
// room's bot is marked as one.
class SmallProfile : public Component {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of a result panel")
  VIEW_STATE(int, seat)
  VIEW_STATE(QString, name)
  VIEW_STATE(QString, avatarUrl)
  VIEW_STATE(QString, userId)
  VIEW_STATE(QString, picture)
  VIEW_STATE(bool, isBot)

 public:
  void Set(PlayerInfoUI& panel);
  Q_INVOKABLE void Tap();

 private:
  Weak<PlayerInfoUI> panel_;
};
