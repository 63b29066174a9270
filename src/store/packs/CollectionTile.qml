import QtQuick
import Pelmora.Engine
import Pelmora.Economy
import Pelmora.Framework
import Pelmora.Store

// One cosmetic of a collection: light when owned and dimmed when not, with the icon of its kind
// and a button that previews it.
Item {
    id: tile

    required property CollectionPreviewItem item

    objectName: "Collection_" + item.itemId

    Rectangle {
        objectName: "back"
        anchors { fill: parent; margins: 4 }
        radius: Theme.smallRadius
        color: tile.item.owned ? "#80ffffff" : "#80000000"
    }
    Picture {
        objectName: "templateImage"
        anchors { fill: parent; margins: 18 }
        visible: !tile.item.hasLook
        opacity: tile.item.owned ? 1 : 0.5
        name: tile.item.picture
    }
    StoreLook {
        objectName: "itemImage"
        anchors { fill: parent; margins: 14 }
        visible: tile.item.hasLook
        opacity: tile.item.owned ? 1 : 0.5
        item: tile.item.look
    }
    Picture {
        objectName: "icon"
        anchors { left: parent.left; bottom: parent.bottom; margins: 8 }
        width: 22
        height: 22
        visible: name !== ""
        name: tile.item.icon
    }
    IconButton {
        objectName: "infoButton"
        anchors { right: parent.right; top: parent.top; margins: 4 }
        icon: "icons/info"
        onClicked: tile.item.Info()
    }
}
