import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// One currency that an offer gives, in the look of a reward tile. Hidden without an amount.
Panel {
    id: tile

    required property string name
    property string picture
    property string amount

    objectName: name + "Item"
    height: width * 136 / 104
    visible: amount !== ""

    Picture {
        id: icon
        anchors { top: parent.top; topMargin: tile.height * 0.07; horizontalCenter: parent.horizontalCenter }
        width: tile.width * 0.66
        height: width
        name: tile.picture
    }
    Label {
        objectName: tile.name + "Amount"
        anchors { left: parent.left; right: parent.right; top: icon.bottom; bottom: parent.bottom }
        anchors { leftMargin: 4; rightMargin: 4; bottomMargin: 4 }
        text: tile.amount
        size: tile.amount.length > 6 ? Theme.small : Theme.body
        centered: true
        direction: tile.amount.startsWith("+") ? Label.LeftToRight : Label.Language
        shadow: Theme.dim
    }
}
