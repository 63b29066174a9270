pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Game

Item {
    id: root

    required property MatchTable self
    readonly property GameManager game: self.game
    readonly property TableLayout layout: game.layout

    // What lies on what. The pile and each hand count up from their own floor.
    readonly property int markZ: 1
    readonly property int pawnZ: 2
    readonly property int pawnShadeZ: 4
    readonly property int pickablePawnZ: 5
    readonly property int killMarkZ: 6
    readonly property int pileZ: 10
    readonly property int handZ: 1e6
    readonly property int shadeZ: 2e6

    component Veil: Rectangle {
        x: -root.layout.boardCenter.x / root.layout.boardScale
        y: -root.layout.boardCenter.y / root.layout.boardScale
        width: root.width / root.layout.boardScale
        height: root.height / root.layout.boardScale
        color: "#0c0410"
        visible: opacity > 0

        Behavior on opacity { NumberAnimation { duration: 200 } }
    }

    Binding {
        target: root.layout
        property: "viewport"
        value: Qt.size(root.width, root.height)
    }

    Item {
        id: table

        x: root.layout.boardCenter.x
        y: root.layout.boardCenter.y
        scale: root.layout.boardScale

        Repeater {
            model: root.self.bare ? 1 : 0

            BareBoard { bases: root.game.bases }
        }

        Repeater {
            model: root.game.preview.marks

            TrailMark {
                required property var modelData

                x: modelData.position.x
                y: modelData.position.y
                z: kill ? root.killMarkZ : root.markZ
                seat: modelData.seat
                kill: modelData.kill
            }
        }

        Repeater {
            model: root.game.pawns

            PawnItem {
                required property Pawn modelData

                pawn: modelData
                z: pawn.highlighted ? root.pickablePawnZ : root.pawnZ + (pawn.travelling ? 1 : 0)
            }
        }

        Veil {
            z: root.pawnShadeZ
            opacity: root.game.shade.pawnDarkOverlay ? 0.45 : 0
        }

        Repeater {
            model: root.game.deck.cards

            CardItem {
                required property Card modelData
                readonly property bool inHand: card.handSeat >= 0
                readonly property bool isolated:
                    inHand && card.handSeat === root.game.shade.isolatedSeat

                card: modelData
                z: card.sortingOrder + (card.held ? root.shadeZ + root.handZ
                                        : isolated ? root.shadeZ + 1
                                        : inHand ? root.handZ : root.pileZ)
            }
        }

        Veil {
            z: root.shadeZ
            opacity: root.game.shade.darkOverlay ? 0.85 : 0
        }
    }

    MouseArea {
        objectName: "Table"
        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => mouse.accepted = root.game.pointer.Press(Qt.point(mouse.x, mouse.y))
        onPositionChanged: mouse => root.game.pointer.Move(Qt.point(mouse.x, mouse.y))
        onReleased: mouse => root.game.pointer.Release(Qt.point(mouse.x, mouse.y))
        onCanceled: root.game.pointer.Cancel()
    }
}
