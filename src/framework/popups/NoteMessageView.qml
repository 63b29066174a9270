import QtQuick
import Pelmora.Framework

Mirrored {
    id: view

    required property NoteMessage self

    Shade { strength: 0.75 }

    PopupFrame {
        closable: false

        Label {
            objectName: "messageText"
            width: parent.width
            height: implicitHeight + 20
            text: Tr.of(view.self.messageText)
            size: Theme.body + 1
            wrap: true
            centered: true
        }

        footer: SlabButton {
            objectName: "NoteButton"
            width: parent.width
            text: Tr.text("Note-Confirm")
            onClicked: view.self.Confirm()
        }
    }
}
