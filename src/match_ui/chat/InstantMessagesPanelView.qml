pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Framework
import Pelmora.MatchUi

SlidePanel {
    id: view

    required property InstantMessagesPanel self

    panel: self
    title: Tr.text("Quick-Chat-Title")
    contentHeight: (Math.ceil(grid.count / grid.columns) || 3) * grid.cellHeight
    onVisibleChanged: grid.positionViewAtBeginning()

    ContentGrid {
        id: grid

        anchors.fill: parent
        minCellWidth: 170
        cellHeight: 58
        emptyIcon: "icons/quiet/quick_chat"
        emptyText: Tr.text("Quick-Chat-Empty")
        model: view.self.messages

        delegate: Item {
            id: cell

            required property var modelData
            required property int index

            width: grid.cellWidth
            height: grid.cellHeight

            SlabButton {
                objectName: "Phrase" + cell.index
                anchors { fill: parent; margins: 4 }
                compact: true
                tone: Theme.plum
                text: Tr.of(cell.modelData)
                onClicked: view.self.Pick(cell.index)
            }
        }
    }
}
