pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Economy
import Pelmora.Account

// A cosmetic shown large and in use: a card back on a card, a frame round the player's own
// picture, a bubble and a name colour in a chat line, every other kind on its own. What it holds
// lies over the item; `behind` lies under it.
Item {
    id: stage

    required property StoreGridItem look
    required property StoreGridItem bubble
    required property StoreGridItem name
    property string avatarUrl
    property string playerName
    property real pictureOpacity: 1
    readonly property int kind: look.kind
    property alias behind: under.data

    Well { anchors.fill: parent; radius: Theme.radius }

    Item { id: under; anchors.fill: parent }

    Rectangle {
        anchors.centerIn: parent
        visible: stage.kind === 1
        width: Math.min(parent.height * 0.62, parent.width * 0.5)
        height: width * 1.4
        radius: 10
        color: "#fff6e5"
        rotation: -6

        Picture {
            anchors { fill: parent; margins: 6 }
            name: stage.look.picture
        }
    }

    Avatar {
        anchors.centerIn: parent
        visible: stage.kind === 8
        size: Math.min(parent.height, parent.width) * 0.56
        avatarUrl: stage.avatarUrl
        framed: false
    }

    StoreLook {
        objectName: "RentableItemImage"
        anchors.centerIn: parent
        visible: stage.kind !== 1 && stage.kind !== 6 && stage.kind !== 7
        opacity: stage.pictureOpacity
        width: Math.min(parent.height, parent.width) * (stage.kind === 8 ? 0.8 : 0.86)
        height: width
        item: stage.look
    }

    // The chat sample: a line in the bubble, under a name in its colour.
    Column {
        objectName: "ChatBubbleDetailObject"
        anchors.centerIn: parent
        width: parent.width * 0.8
        spacing: 4
        visible: stage.kind === 6 || stage.kind === 7

        Label {
            width: parent.width
            height: 26
            text: Tr.isolate(stage.playerName)
            color: stage.name.nameColor
            shadow: Theme.dim
        }
        StoreLook {
            width: parent.width
            height: width * 0.5
            item: stage.bubble
            sample: Tr.pick("Good game, well played!", "لعبة حلوة، أحسنت!")
            sampleColor: stage.name.nameColor
        }
    }
}
