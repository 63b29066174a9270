import QtQuick
import Pelmora.Framework

// A seat of a room as a row to tap: who sits there, and their picture.
ListRow {
    required property string playerName
    required property string playerIcon

    objectName: "seatButton"
    text: playerName
    icon: playerIcon
    direction: Label.Content
    tappable: true
}
