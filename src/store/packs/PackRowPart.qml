pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Store

// Three cells of pack tiles on the store's page, which a recycled row keeps and fills anew.
Item {
    id: row

    // A recycled row may hand over another kind of part for a moment, before its view changes.
    property var part
    readonly property real cell: Math.floor(width / 3)
    readonly property string icon: part && part.icon ? part.icon : "icons/coin"

    implicitHeight: Math.round(cell * 1.3)

    Row {
        Repeater {
            model: 3

            Item {
                id: cell

                required property int index
                readonly property var tile: row.part && row.part.tiles
                                            ? row.part.tiles[index] ?? null : null

                width: row.cell
                height: row.implicitHeight

                Repeater {
                    model: cell.tile ? [cell.tile] : []

                    PackTile {
                        required property var modelData
                        anchors.fill: parent
                        item: modelData
                        icon: row.icon
                    }
                }
            }
        }
    }
}
