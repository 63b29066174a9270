pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Economy
import Pelmora.Framework
import Pelmora.Store

// A grid whose cells come in by diagonal waves, fitted to its width and aligned by language.
SectionFrame {
    id: sheet

    property GridReveal reveal
    property var tiles: []

    title: Tr.pick("Revealed grid", "شبكة تظهر تدريجيًا")

    Item {
        id: area
        width: parent.width
        height: grid.height
        onWidthChanged: sheet.reveal.Arrange(sheet.tiles.length, width, Tr.arabic)

        Grid {
            id: grid

            readonly property int align: sheet.reveal.alignment
            x: (align & Qt.AlignHCenter) ? (area.width - width) / 2
                                         : (align & Qt.AlignRight) ? area.width - width : 0
            columns: sheet.reveal.columns
            spacing: 8

            Repeater {
                model: sheet.tiles

                RewardTile {
                    required property var modelData
                    required property int index
                    readonly property RevealCell cell: sheet.reveal.canvasGroups.count > index
                                                       ? sheet.reveal.cellAt(index) : null
                    width: sheet.reveal.cellWidth
                    height: sheet.reveal.cellHeight
                    opacity: cell ? cell.alpha : 1
                    scale: cell ? cell.scale : 1
                    tile: modelData
                }
            }
        }
    }
}
