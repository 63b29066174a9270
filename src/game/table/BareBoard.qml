pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Game

// The default ground and board around this item's origin, with each seat's colours on them.
Item {
    id: root

    required property var bases

    Piece {
        name: "themes/normal/ground"
        width: 1500
        height: width
    }

    Piece { name: "themes/normal/board" }

    Repeater {
        model: root.bases

        Item {
            id: seat

            required property Base modelData

            Piece {
                name: "table/base_" + seat.modelData.baseIndex
                at: seat.modelData.center
            }

            Piece {
                name: "table/start_" + seat.modelData.baseIndex
                at: seat.modelData.start
            }

            Repeater {
                model: seat.modelData.lane

                Piece {
                    required property point modelData

                    name: "table/lane_" + seat.modelData.baseIndex
                    at: modelData
                }
            }
        }
    }
}
