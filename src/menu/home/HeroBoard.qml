pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// A match in full swing, with the two cards that start one. It is 520 units square.
Item {
    id: hero

    // Where each seat's marbles lie, in cells from the centre of the board.
    readonly property var spots: [[-7.65, 6.15], [-6.15, 6.15], [-7.65, 7.65], [0, 7], [-2, 8]]

    width: 520
    height: 520
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Picture {
        anchors { fill: parent; margins: -40 }
        name: "backgrounds/glow"
        opacity: 0.4
    }

    Picture {
        name: "themes/normal/board"
        rotation: Tr.arabic ? 12 : -12

        Repeater {
            model: 4

            Item {
                id: seat

                required property int index

                x: 260
                y: 260
                rotation: -90 * index

                Picture { x: -188; y: 88; name: "table/base_" + seat.index }

                Repeater {
                    model: hero.spots.filter((_, spot) => spot !== (seat.index + 2) % 5)

                    Picture {
                        required property var modelData

                        x: modelData[0] * 20 - width / 2
                        y: modelData[1] * 20 - height / 2
                        width: 38
                        height: 38
                        rotation: -seat.rotation
                        name: "marbles/solid_" + seat.index
                    }
                }
            }
        }
    }

    Repeater {
        model: ["cards/new_0_1", "cards/new_1_13"]

        Picture {
            required property string modelData
            required property int index

            x: (Tr.arabic ? 280 : 20) + index * 92
            y: 326 + index * 4
            width: 132
            height: 187
            rotation: -13 + index * 22
            name: modelData
        }
    }
}
