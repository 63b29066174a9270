pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.MatchUi

SlidePanel {
    id: view

    required property EmojisPanel self

    panel: self
    title: Tr.text("Emojis-Title")
    contentHeight: 62 + Math.ceil(16 / grid.columns) * grid.cellHeight
    onVisibleChanged: grid.positionViewAtBeginning()

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Math.min(18, (view.contentWidth - 7 * Theme.target) / 6)

        Repeater {
            model: ["emoji", "nature", "food", "activity", "travel", "hint", "heart"]

            IconButton {
                required property string modelData
                required property int index
                readonly property bool chosen: index === view.self.category

                objectName: "Category" + index
                tone: chosen ? Theme.brass : null
                icon: (chosen ? "icons/dark/" : "icons/quiet/") + modelData
                onClicked: view.self.SwitchCategory(index)
            }
        }
    }

    ContentGrid {
        id: grid

        anchors { fill: parent; topMargin: 58 }
        columns: width > 560 ? 8 : 4
        cellHeight: 76
        model: view.self.pictures

        delegate: Pressable {
            id: cell

            required property string modelData
            required property int index

            objectName: "EmojiButton" + index
            width: grid.cellWidth
            height: grid.cellHeight
            onClicked: view.self.Pick(index)

            Picture { anchors.centerIn: parent; width: 66; height: 66; name: cell.modelData }
        }
    }
}
