pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Room

// A table to play at: its board, what it costs and what it pays. Drawn at 300 x 450; the chosen
// table's card is made larger by its size, not by its scale.
Pressable {
    id: root

    required property BetOptionElement card
    property bool complex: false
    readonly property SpecialTier special: card.special
    readonly property bool locked: card.lockTexts.length > 0

    width: 300
    height: 450
    shrinks: !locked

    Tone {
        id: dress

        top: Qt.lighter(root.special.background, 1.5)
        bottom: root.special.background
        lip: Qt.darker(root.special.background, 1.8)
    }

    Slab {
        anchors.fill: parent
        radius: 26
        lip: 8
        patterned: true
        tone: root.special.dressed ? dress : root.complex ? Theme.violet : Theme.ruby

        Rectangle {
            anchors.fill: parent
            anchors.margins: 8
            radius: 20
            color: "transparent"
            border.width: 2
            border.color: root.special.dressed ? root.special.border : Theme.hairline
        }
    }

    // The card's face is drawn at 300 x 450 and grows evenly with the card, centred in it.
    Item {
        id: face

        anchors.centerIn: parent
        width: 300
        height: 450
        scale: Math.min(root.width / width, root.height / height)

        Picture { x: 0; y: 50; width: 300; height: 300; name: "backgrounds/glow"; opacity: 0.6 }
        Picture {
            objectName: "BoardImage"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 86
            width: 214
            height: 214
            name: root.card.boardImage
        }
        TextureView {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -32
            width: 60
            height: 60
            radius: 30
            crop: true
            image: root.special.topImage
        }
        Picture {
            x: 14
            y: 204
            width: 100
            height: 100
            name: root.special.dressed ? root.special.emblem : root.card.medal
        }
        TextureView { x: 214; y: 230; width: 68; height: 68; image: root.special.logo }
        Label {
            x: 24
            y: 30
            width: 252
            size: Theme.huge
            centered: true
            shadow: Theme.shadow
            text: Tr.of(root.card.names)
        }
        // Only an event's table tells the time that it has left.
        Repeater {
            model: root.special.remainingText !== "" ? 1 : 0

            Tag {
                objectName: "RemainingText"
                x: (face.width - width) / 2
                y: 80
                tone: Theme.brass
                text: root.special.remainingText
            }
        }

        Figure {
            objectName: "PrizeText"
            y: 312
            caption: Tr.text("Tier-Prize")
            text: Tr.commas(root.card.prize)
            size: Theme.huge
        }
        Figure {
            objectName: "PriceText"
            y: 372
            height: 46
            caption: Tr.text("Tier-Entry")
            text: root.card.price < 1 ? Tr.pick("FREE", "مجانا") : Tr.commas(root.card.price)
        }
    }

    // Made only over a locked table.
    Repeater {
        model: root.locked ? 1 : 0

        Rectangle {
            objectName: "LockBackground"
            width: root.width
            height: root.height
            radius: 26
            color: "#b812050f"

            Picture { x: 105; y: 120; width: 90; height: 90; name: "icons/lock" }
            Label {
                x: 24
                y: 222
                width: 252
                size: Theme.title
                wrap: true
                centered: true
                text: Tr.of(root.card.lockTexts)
            }
        }
    }

    component Figure: Well {
        property alias caption: word.text
        property alias text: amount.text
        property alias size: amount.size

        x: 22
        width: 256
        height: 54
        radius: 16

        Label {
            id: word

            anchors.left: parent.left
            anchors.leftMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.quiet
        }
        Amount {
            id: amount

            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            size: Theme.title
            color: Theme.gold
        }
    }
}
