import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Store

// Three cells of pack tiles on the store's page, which a recycled row keeps and fills anew.
Item {
    id: row

    property StorePackRow part
    readonly property real cell: Math.floor(width / 3)

    implicitHeight: Math.round(cell * 1.3)

    Row {
    Repeater {
        model: 3

        Item {
            id: cell

            required property int index
            readonly property PackageElement tile: row.part ? row.part.tiles[index] ?? null : null

            width: row.cell
            height: row.implicitHeight

            Loader {
                anchors.fill: parent
                active: cell.tile !== null
                sourceComponent: PackTile {
                    item: cell.tile
                    icon: row.part.icon
                }
            }
        }
    }
}
}
