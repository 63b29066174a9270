pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Game

// A marble and its effects. The item itself stays at the table's origin, so that particles remain
// where they were thrown.
Item {
    id: root

    required property Pawn pawn
    // Table units of the marble's picture per unit of the pawn's size.
    readonly property real diameter: 82 * pawn.size
    readonly property real effectZoom: pawn.effects.effectScale * diameter / 48

    Repeater {
        model: root.pawn.effects.emitters

        ParticleView {
            required property ParticleEmitter modelData

            emitter: modelData
        }
    }

    Item {
        x: root.pawn.position.x
        y: root.pawn.position.y

        MarbleSkeletons {
            skeletons: root.pawn.effects.behind
            zoom: root.effectZoom
        }

        Piece {
            name: "table/pick_ring"
            visible: root.pawn.highlighted && !root.pawn.swapMark

            SequentialAnimation on scale {
                running: root.pawn.highlighted
                loops: Animation.Infinite

                NumberAnimation { to: 1.2; duration: 450; easing.type: Easing.InOutSine }
                NumberAnimation { to: 1; duration: 450; easing.type: Easing.InOutSine }
            }
        }

        Piece {
            objectName: root.pawn.objectName
            name: root.pawn.picture
            width: root.diameter
            height: width
            rotation: root.pawn.angle

            // Colours a set that has one picture for all seats.
            Rectangle {
                anchors.centerIn: parent
                width: parent.width * 5 / 6
                height: width
                radius: width / 2
                color: root.pawn.tint
                opacity: 0.55
                visible: color.a > 0
            }
        }

        MarbleSkeletons {
            skeletons: root.pawn.effects.inFront
            zoom: root.effectZoom
        }

        Piece {
            objectName: "SelectedMarbleIcon"
            name: "table/swap_mark"
            visible: root.pawn.swapMark

            RotationAnimation on rotation {
                running: root.pawn.swapMark
                from: 0
                to: 360
                duration: 5000
                loops: Animation.Infinite
            }
        }
    }
}
