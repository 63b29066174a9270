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

        Row {
            width: parent.width
            spacing: Theme.gap

            IconButton {
                id: up
                objectName: "ParentFolderButton"
                icon: "icons/arrow_up"
                enabled: view.self.canGoUp
                onClicked: view.self.GoUp()
            }

            Well {
                width: parent.width - up.width - Theme.gap
                height: up.height

                Label {
                    objectName: "FolderName"
                    anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
                    text: view.self.folder.split("/").pop() || "/"
                    direction: Label.Content
                }
            }
        }

        ContentGrid {
            id: grid
            width: parent.width
            height: Math.min(440, frame.room - up.height - frame.spacing)
            minCellWidth: 110
            model: view.self.entries
            emptyIcon: "icons/picture"
            emptyText: Tr.text("Photo-Dialog-Empty")

            delegate: Pressable {
                id: cell

                required property var modelData

                objectName: modelData.name
                width: grid.cellWidth
                height: grid.cellHeight
                onClicked: modelData.isFolder ? view.self.Browse(modelData.path)
                                              : view.self.Choose(modelData.path)

                Panel {
                    anchors { fill: parent; margins: 4 }
                    radius: Theme.smallRadius
                    selected: view.self.selected.includes(cell.modelData.path)

                    Picture {
                        anchors.fill: photo
                        anchors.margins: 12
                        name: cell.modelData.isFolder ? "icons/folder" : ""
                    }

                    // A photo shows whole, as a phone's album has it; only a folder is named.
                    PhotoThumbnail {
                        id: photo
                        anchors { fill: parent; margins: 5 }
                        anchors.bottomMargin: cell.modelData.isFolder ? 26 : 5
                        path: cell.modelData.isFolder ? "" : cell.modelData.path
                        crop: true
                        radius: 8
                    }

                    Label {
                        anchors { left: photo.left; right: photo.right; top: photo.bottom }
                        height: 24
                        visible: cell.modelData.isFolder
                        text: cell.modelData.name
                        size: Theme.tiny
                        centered: true
                        direction: Label.Content
                    }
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
