#include "room/friendly/room_details_panel.h"

#include "room/friendly/friendly_lobby.h"

void RoomDetailsPanel::Show(const QString& roomId, const QString& boardImage,
                            const QVariantList& players) {
  set_roomId(FriendlyLobby::ShownId(roomId));
  set_boardImage(boardImage);
  QVariantList seats = players.mid(0, kSeats);
  while (seats.size() < kSeats) seats << QVariantMap{};
  set_players(seats);
  // The back key, the close button and a tap on the background close it.
  Open();
}

void RoomDetailsPanel::Hide() { LevelThreePanel::Hide({}, /*forceHide=*/true); }
