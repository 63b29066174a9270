import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.MatchUi

// A gift on the shop's shelf: its picture and name, and its price until it is owned.
Pressable {
    id: tile

    required property GiftTile item
    property bool selected: false

    objectName: "Tile_" + item.picture.split("/").pop()

    Panel { anchors { fill: parent; margins: 4 } selected: tile.selected }

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        width: 64
        height: 64
        name: tile.item.picture
    }
    Label {
        x: 10
        y: 76
        width: parent.width - 20
        height: 22
        size: Theme.small
        centered: true
        text: Tr.of(tile.item.names)
    }
    Amount {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: owned.verticalCenter }
        visible: !tile.item.bought
        size: Theme.small
        color: Theme.gold
        icon: tile.item.forGems ? "icons/gem" : "icons/coin"
        text: Tr.commas(tile.item.price)
    }
    Label {
        id: owned

        anchors.horizontalCenter: parent.horizontalCenter
        y: 98
        height: 22
        visible: tile.item.bought
        size: Theme.tiny
        color: Theme.good
        text: Tr.text("Gift-Owned")
    }
    Tag {
        anchors { right: parent.right; top: parent.top; margins: 8 }
        visible: !tile.item.bought && tile.item.days > 0
        size: Theme.tiny
        tone: Theme.violet
        text: Tr.format(Tr.text("Gift-Days"), tile.item.days)
    }
}
