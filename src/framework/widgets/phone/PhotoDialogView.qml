pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework

Item {
    id: view

    required property PhotoDialog self

    objectName: "PhotoDialog"

    Shade { onTapped: view.self.Cancel() }

    PopupFrame {
        id: frame
        title: Tr.text("Photo-Dialog-Title")
        tone: Theme.violet
        onCloseClicked: view.self.Cancel()

        ContentGrid {
            id: grid
            objectName: "Photos"
            width: parent.width
            height: Math.min(480, frame.room)
            minCellWidth: 104
            model: view.self.photos
            failed: view.self.failed
            emptyIcon: "icons/picture"
            emptyText: Tr.text("Photo-Dialog-Empty")
            failedText: Tr.text("Photo-Dialog-Failed")
            onRetry: view.self.Reload()

            // A photo shows whole, as a phone's album has it, and goes unnamed.
            delegate: Pressable {
                id: cell

                required property string modelData
                required property int index
                readonly property int order: Array.from(view.self.selected).indexOf(modelData)

                objectName: "Photo" + index
                width: grid.cellWidth
                height: grid.cellHeight
                onClicked: view.self.Choose(modelData)

                Rectangle {
                    anchors { fill: parent; margins: 3 }
                    radius: Theme.smallRadius
                    color: Theme.well
                    border { width: cell.order >= 0 ? 3 : 0; color: Theme.gold }

                    PhotoThumbnail {
                        anchors { fill: parent; margins: cell.order >= 0 ? 4 : 0 }
                        path: cell.modelData
                        crop: true
                        radius: Theme.smallRadius
                    }
                }

                Badge {
                    anchors { top: parent.top; right: parent.right; margins: 8 }
                    count: cell.order + 1
                }
            }
        }

        footer: SlabButton {
            objectName: "ConfirmButton"
            width: parent.width
            visible: view.self.maxImages > 1
            enabled: view.self.selected.length > 0
            text: Tr.format(Tr.text("Photo-Dialog-Choose"), view.self.selected.length,
                            view.self.maxImages)
            onClicked: view.self.Confirm()
        }
    }
}
