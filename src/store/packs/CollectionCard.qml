import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Store

// A named picture that stands for a group of cosmetics.
Pressable {
    id: card

    required property CollectionItem item

    Panel { anchors { fill: parent; margins: 4 } radius: Theme.smallRadius }
    Picture {
        objectName: "image"
        anchors { fill: parent; margins: 12; bottomMargin: 36 }
        name: card.item.image
    }
    Label {
        objectName: "collectionSelector"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 }
        height: 22
        text: Tr.of(card.item.names)
        size: Theme.small
        centered: true
        color: Theme.text
    }
}
