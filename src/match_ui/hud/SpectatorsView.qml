import QtQuick
import Pelmora.Framework
import Pelmora.MatchUi

Mirrored {
    id: view

    required property Spectators self

    MouseArea {
        objectName: "BackButton"
        anchors.fill: parent
        onClicked: view.self.GoBack()
    }

    Panel {
        anchors.right: parent.right
        anchors.rightMargin: -Theme.radius - (1 - view.self.slide) * width
        anchors.verticalCenter: parent.verticalCenter
        width: 280
        height: Math.min(460, parent.height - 2 * Theme.margin)
        selected: true

        Blocker {}
        Label {
            anchors.left: parent.left
            anchors.right: close.left
            anchors.margins: Theme.margin
            anchors.verticalCenter: close.verticalCenter
            size: Theme.title
            text: Tr.text("Spectators")
        }
        IconButton {
            id: close

            objectName: "CloseButton"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.rightMargin: Theme.radius + Theme.gap
            anchors.topMargin: Theme.gap
            icon: "icons/close"
            onClicked: view.self.GoBack()
        }
        ContentList {
            anchors.fill: parent
            anchors.margins: Theme.gap
            anchors.rightMargin: Theme.radius + Theme.gap
            anchors.topMargin: close.height + 2 * Theme.gap
            emptyText: Tr.text("No-Spectators")
            model: view.self.names
            delegate: ListRow {
                id: row

                required property string modelData
                required property int index

                width: ListView.view.width
                text: modelData
                direction: Label.Content
                leading: Label { color: Theme.gold; text: row.index + 1 }
            }
        }
    }
}
