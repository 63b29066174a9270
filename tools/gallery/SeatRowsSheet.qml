import QtQuick
import Pelmora.Framework
import Pelmora.Game

// The two rows that show a seat outside the table.
Ground {
    Mirrored {
        anchors.fill: parent

        Column {
            anchors.centerIn: parent
            spacing: 12

            RoomSeat { playerName: Tr.pick("Sami", "سامي"); playerIcon: "avatars/3" }
            PlayerScore { playerName: Tr.pick("Huda", "هدى"); rank: 1; score: 2450 }
        }
    }
}
