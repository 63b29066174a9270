pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Economy

// How a cosmetic looks on its tile and in the preview: its picture, its marbles, a chat bubble or
// a name in its colour. Only the part that the kind needs is made, so that a tile that scrolls in
// costs little.
Item {
    id: look

    required property StoreGridItem item
    // The sample line of a bubble or a name colour.
    property string sample: Tr.pick("Hello!", "مرحبا!")
    property color sampleColor: "#fff6e5"
    readonly property bool marbleSet: item.marbles.length > 0

    // Marble set, in the order of the seats, which does not mirror.
    Repeater {
        model: look.marbleSet ? 1 : 0

        Row {
            objectName: "MarbleImagesHolder"
            anchors.centerIn: look
            spacing: -look.width * 0.06
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true

            Repeater {
                model: look.item.marbles

                Item {
                    id: slot

                    required property int index
                    required property string modelData
                    readonly property color tint: look.item.marbleTints[index] ?? "white"

                    objectName: "MarbleSeat" + index
                    width: look.width * 0.36
                    height: width

                    Picture {
                        id: marble
                        anchors.fill: parent
                        name: slot.modelData
                        visible: Qt.colorEqual(slot.tint, "white")
                    }
                    Repeater {
                        model: marble.visible ? 0 : 1

                        TintedSprite {
                            anchors.centerIn: slot
                            picture: slot.modelData
                            tint: slot.tint
                            zoom: slot.width / Math.max(1, marble.naturalWidth)
                        }
                    }
                }
            }
        }
    }

    // Chat bubble.
    Repeater {
        model: look.item.kind === 6 ? 1 : 0

        Rectangle {
            objectName: "BubbleHolder"
            anchors.centerIn: look
            width: look.width * 0.9
            height: look.height * 0.5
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
    }

    // Name colour.
    Repeater {
        model: look.item.kind === 7 ? 1 : 0

        Label {
            objectName: "NameText"
            anchors { fill: look; margins: 6 }
            text: Tr.pick("Name", "الاسم")
            size: Math.round(look.height * 0.22)
            centered: true
            color: look.item.nameColor
            shadow: Theme.dim
        }
    }

    // Every other kind.
    Picture {
        objectName: "ItemImage"
        anchors { fill: parent; margins: look.width * 0.04 }
        visible: look.item.picture !== "" && !look.marbleSet
        name: visible ? look.item.picture : ""
    }

    Repeater {
        model: look.item.gems > 0 ? 1 : 0

        FrameGemsHolderScript {
            anchors { horizontalCenter: look.horizontalCenter; bottom: look.bottom }
            level: look.item.gems
            frameGems: 8
            size: look.width * 0.1
        }
    }
}
