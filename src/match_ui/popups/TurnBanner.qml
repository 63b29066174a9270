pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Framework
import Pelmora.MatchUi

// Three bands that sweep across the table, one after the other, under the words "Your turn".
// Each is a finished ribbon at every width: brass edges and ends, a faint lattice, a soft shadow.
Item {
    id: banner

    required property NextTurn turn

    height: 100

    Repeater {
        model: [Theme.brass, Theme.ruby, Theme.violet]

        Item {
            id: band

            required property Tone modelData
            required property int index
            // The ruby band between the two is a plain stripe of colour and lattice.
            readonly property real edge: [3, 0, 3][index]

            objectName: index === 0 ? "MyTurn" : ""
            anchors.centerIn: parent
            width: banner.turn.bandsOut ? banner.width + 50 : 0
            height: banner.height - 14 * index
            visible: width > 0

            Behavior on width {
                id: sweep

                SequentialAnimation {
                    PauseAnimation { duration: 100 * (sweep.targetValue > 0 ? band.index : 2 - band.index) }
                    NumberAnimation { duration: 250; easing.type: Easing.OutQuad }
                }
            }

            // A soft shadow, falling below the outer band only.
            Repeater {
                model: band.index === 0 ? 3 : 0

                Rectangle {
                    required property int index

                    anchors { fill: parent; topMargin: 4 + 2 * index; bottomMargin: -4 - 3 * index }
                    radius: 6
                    color: Theme.shadow
                    opacity: 0.5 - 0.15 * index
                }
            }

            Rectangle {
                id: body

                anchors.fill: parent
                clip: true
                gradient: Gradient {
                    GradientStop { position: 0; color: band.modelData.top }
                    GradientStop { position: 1; color: band.modelData.bottom }
                }

                Lattice {
                    anchors.fill: parent
                    strength: band.index === 0 ? 0.13 : 0.14
                }

                // An inlaid line inside the outer band, which alone leads the sweep.
                Rectangle {
                    anchors { fill: parent; margins: 7 }
                    visible: band.index === 0 && width > 0
                    color: "transparent"
                    border { width: 1.5; color: Qt.alpha(Theme.brass.lip, 0.6); pixelAligned: false }
                }

                // The light falls on the upper half.
                Rectangle {
                    anchors { left: parent.left; right: parent.right; top: parent.top }
                    height: parent.height / 2
                    gradient: Gradient {
                        GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.22) }
                        GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0) }
                    }
                }
            }

            // Brass along both long edges, with a dark lip on the outside.
            Repeater {
                model: band.edge > 0 ? 2 : 0

                Item {
                    id: rim

                    required property int index

                    width: band.width
                    height: band.edge + 1
                    y: index === 0 ? 0 : band.height - height

                    Rectangle {
                        width: parent.width
                        height: 1
                        y: rim.index === 0 ? 0 : band.edge
                        color: Theme.brass.lip
                    }

                    Rectangle {
                        width: parent.width
                        height: band.edge
                        y: rim.index === 0 ? 1 : 0
                        gradient: Gradient {
                            GradientStop { position: 0; color: Theme.brass.top }
                            GradientStop { position: 1; color: Theme.brass.bottom }
                        }
                    }
                }
            }

            // Brass ends, so that a band that is still sweeping in is a closed piece.
            Repeater {
                model: band.edge > 0 ? 2 : 0

                Rectangle {
                    required property int index

                    x: index === 0 ? 0 : band.width - width
                    width: Math.min(band.edge + 1, band.width / 2)
                    height: band.height
                    border { width: 1; color: Theme.brass.lip }
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: Theme.brass.top }
                        GradientStop { position: 1; color: Theme.brass.bottom }
                    }
                }
            }
        }
    }

    SkeletonPlayerItem {
        anchors.centerIn: parent
        player: banner.turn.words
    }
}
