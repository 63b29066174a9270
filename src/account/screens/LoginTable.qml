pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Account

// A game waiting for its fourth: the board between three friends, and a hand ready to be taken.
Item {
    id: table

    implicitWidth: 440
    implicitHeight: 300
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Picture {
        anchors.centerIn: parent
        width: 520
        height: 400
        fillMode: Image.Stretch
        name: "backgrounds/glow"
        opacity: 0.35
    }

    Item {
        id: board

        // Between two holes, on a board of 520.
        readonly property real pitch: 20

        anchors { centerIn: parent; verticalCenterOffset: -6 }
        width: 520
        height: 520
        transform: [
            Rotation { origin { x: 260; y: 260 } angle: -14 },
            Scale { origin { x: 260; y: 260 } xScale: 0.72; yScale: 0.54 }
        ]

        Picture { name: "themes/normal/board" }

        Repeater {
            model: 4

            Item {
                id: seat

                required property int index

                x: 260
                y: 260
                rotation: -90 * index

                Picture {
                    x: -6.9 * board.pitch - width / 2
                    y: 6.9 * board.pitch - height / 2
                    name: "table/base_" + seat.index

                    Grid {
                        anchors.centerIn: parent
                        columns: 2
                        spacing: -10
                        rotation: -seat.rotation

                        Repeater {
                            model: 4

                            Picture { width: 42; height: 42; name: "marbles/solid_" + seat.index }
                        }
                    }
                }
            }
        }
    }

    Avatar { x: 6; y: 62; size: 66; avatarUrl: "1#1#000"; originalColor: Theme.seats[3] }
    Avatar { x: 318; y: -4; size: 58; avatarUrl: "1#4#000"; originalColor: Theme.seats[2] }
    Avatar { x: 368; y: 170; size: 68; avatarUrl: "1#0#000"; originalColor: Theme.seats[1] }

    Repeater {
        model: ["cards/new_0_13", "cards/new_1_7", "cards/new_2_1"]

        Picture {
            required property string modelData
            required property int index

            x: 52 + index * 36
            y: 182 + Math.abs(index - 1) * 5
            width: 80
            height: 113
            rotation: -22 + index * 16
            name: modelData
        }
    }
}
