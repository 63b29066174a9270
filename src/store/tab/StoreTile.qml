import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Store
import Pelmora.Economy

// A square of a cosmetics grid: the item, its name, and whether it is owned, worn or short-lived.
Pressable {
    id: tile

    required property StoreGridItem item

    objectName: "StoreTile_" + item.itemId

    Panel {
        anchors { fill: parent; margins: 4 }
        radius: Theme.smallRadius
        selected: tile.item.isSelected || tile.item.special
        topColor: tile.item.special ? "#7a3a16" : (selected ? Theme.plum.top : Theme.panelTop)
        bottomColor: tile.item.special ? "#3d1a0a"
                                       : (selected ? Theme.plum.bottom : Theme.panelBottom)
    }

    StoreLook {
        id: look
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
        height: parent.height - 44
        item: tile.item
        opacity: tile.item.isBought ? 1 : 0.92
    }

    Label {
        objectName: "Name"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 }
        height: 24
        text: Tr.of(tile.item.names)
        size: Theme.tiny
        centered: true
        color: tile.item.isBought ? Theme.text : Theme.quiet
    }

    Picture {
        objectName: "SelectedIcon"
        anchors { right: parent.right; top: parent.top; margins: 8 }
        width: 22
        height: 22
        visible: tile.item.isSelected
        name: "icons/check"
    }

    Picture {
        objectName: "BuyIcon"
        anchors { right: parent.right; top: parent.top; margins: 8 }
        width: 20
        height: 20
        visible: !tile.item.isBought && !tile.item.limited
        name: "icons/store"
    }

    Tag {
        objectName: "TimeOutText"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
        visible: text !== ""
        size: Theme.tiny
        tone: Theme.ruby
        text: tile.item.timeOut
        direction: Label.LeftToRight
    }
}
