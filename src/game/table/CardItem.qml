import QtQuick
import Pelmora.Engine
import Pelmora.Game

// A card, around this item's origin.
Item {
    id: root

    required property Card card
    readonly property bool offered: card.highlighted && card.touchable && !card.greyed

    x: card.placed.position.x
    y: card.placed.position.y
    rotation: card.placed.angle
    transform: Scale {
        xScale: root.card.placed.scale * root.card.breadth
        yScale: root.card.placed.scale
    }
    visible: card.shown
    opacity: root.card.handSeat < 0 || root.card.touchable ? 1 : 0.5

    Behavior on opacity { NumberAnimation { duration: 200 } }

    Piece {
        name: "table/card_glow"
        scale: 0.96
        opacity: 0.8
        visible: root.offered && root.card.highlightEffect === ""
    }

    Piece {
        objectName: root.card.objectName
        name: root.card.picture

        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            radius: 11
            color: "#1c0a1a"
            opacity: root.card.greyed ? 0.42 : 0
            visible: opacity > 0

            Behavior on opacity { NumberAnimation { duration: 250 } }
        }
    }

    ParticleView {
        effect: root.card.highlightEffect
        visible: root.offered && effect !== ""
    }

    Piece {
        objectName: "discardObject"
        name: "table/discard_mark"
        at: Qt.point(0, -85)
        visible: root.card.discardMark
    }

    Piece {
        objectName: "arrow"
        name: "table/play_arrow"
        at: Qt.point(0, -106)
        visible: root.card.arrow && !root.card.discardMark
    }
}
