#pragma once

#include "framework/panels/level_three_panel.h"

// A friendly room at a glance: its code, its board and who sits at its four seats, with a join
// and a cancel button that do nothing yet. Nothing in the game opens it.
class RoomDetailsPanel : public LevelThreePanel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("A scene adds it")
  // The room's six digits, shown as three, a dash and three.
  VIEW_STATE(QString, roomId)
  VIEW_STATE(QString, boardImage)
  // Four rows, each {name, avatarUrl, userId}; a row without a name is a free seat.
  VIEW_STATE(QVariantList, players)

 public:
  static constexpr int kSeats = 4;

  // Shows the room; missing seats are free.
  void Show(const QString& roomId, const QString& boardImage, const QVariantList& players);
  void Hide();

  Q_INVOKABLE void Join() {}
  Q_INVOKABLE void Cancel() {}
};
