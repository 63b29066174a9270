pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Economy
import Pelmora.Store

// How a cosmetic looks on its tile and in the preview: its picture, its marbles, a chat bubble or
// a name in its colour.
Item {
    id: look

    required property StoreGridItem item
    // The sample line of a bubble or a name colour.
    property string sample: Tr.pick("Hello!", "مرحبا!")
    property color sampleColor: "#fff6e5"

    // Marble set.
    Row {
        objectName: "MarbleImagesHolder"
        anchors.centerIn: parent
        spacing: -look.width * 0.06
        visible: look.item.marbles.length > 0

        Repeater {
            model: look.item.marbles
            delegate: Item {
                id: slot

                required property int index
                required property string modelData
                readonly property color tint: look.item.marbleTints[index] ?? "white"

                width: look.width * 0.36
                height: width

                Picture {
                    id: marble
                    anchors.fill: parent
                    name: slot.modelData
                    visible: Qt.colorEqual(slot.tint, "white")
                }
                TintedSprite {
                    anchors.centerIn: parent
                    visible: !marble.visible
                    picture: slot.modelData
                    tint: slot.tint
                    zoom: slot.width / Math.max(1, marble.naturalWidth)
                }
            }
        }
    }

    // Chat bubble.
    Rectangle {
        objectName: "BubbleHolder"
        anchors.centerIn: parent
        width: look.width * 0.9
        height: look.height * 0.5
        visible: look.item.kind === 6 // Stats.Type.Bubble
        radius: height * 0.3
        border { width: 3; color: look.item.bubbleBorder }
        gradient: Gradient {
            GradientStop { position: 0; color: look.item.bubbleBack }
            GradientStop { position: 1; color: look.item.bubbleBack2 }
        }

        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 4 }
            height: parent.height * 0.28
            radius: height / 2
            color: look.item.bubbleTop
            opacity: 0.8
        }

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            visible: look.item.shiny
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.3; color: "transparent" }
                GradientStop { position: 0.5; color: "#66ffffff" }
                GradientStop { position: 0.7; color: "transparent" }
            }
        }

        Label {
            anchors { fill: parent; margins: 8 }
            text: look.sample
            size: Theme.small
            centered: true
            color: look.sampleColor
        }
    }

    // Name colour.
    Label {
        objectName: "NameText"
        anchors { fill: parent; margins: 6 }
        visible: look.item.kind === 7 // Stats.Type.FontColor
        text: Tr.pick("Name", "الاسم")
        size: Math.round(look.height * 0.22)
        centered: true
        color: look.item.nameColor
        shadow: Theme.dim
    }

    // Every other kind.
    Picture {
        objectName: "ItemImage"
        anchors { fill: parent; margins: look.width * 0.04 }
        visible: look.item.picture !== "" && look.item.marbles.length === 0
        name: look.item.picture
    }

    FrameGemsHolderScript {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        visible: look.item.gems > 0
        level: look.item.gems
        frameGems: 8
        size: look.width * 0.1
    }
}
