pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// The store's own pictures, each at `size` units or less, on the tile grounds where they belong.
SectionFrame {
    id: sheet

    property var names: []
    property real size: 72
    property string ground: ""

    title: Tr.pick("Store art", "رسوم المتجر")

    Flow {
        width: parent.width
        spacing: 6

        Repeater {
            model: sheet.names

            Item {
                id: cell
                required property string modelData
                width: art.width > sheet.size * 1.5 ? sheet.size * 2 : sheet.size
                height: sheet.size

                Picture {
                    anchors.fill: parent
                    name: sheet.ground
                }
                Picture {
                    id: art
                    anchors.centerIn: parent
                    name: "store/" + cell.modelData
                    width: Math.min(naturalWidth, naturalWidth * sheet.size / naturalHeight, sheet.size * 2)
                    height: width * naturalHeight / naturalWidth
                }
            }
        }
    }
}
