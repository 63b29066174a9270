import QtQuick
import Pelmora.Framework

Mirrored {
    id: view

    required property SessionConflictPanel self

    Shade {}

    PopupFrame {
        title: Tr.text("Session-Conflict-Title")
        closable: false

        Medallion {
            anchors.horizontalCenter: parent.horizontalCenter
            icon: "icons/phone"
        }

        Label {
            width: parent.width
            text: Tr.text("Session-Conflict-Message")
            wrap: true
            centered: true
        }

        footer: ButtonRow {
            id: buttons

            SlabButton {
                objectName: "SessionConflictSignoutButton"
                width: buttons.share
                text: Tr.text("Session-Conflict-Sign-Out")
                tone: Theme.plum
                onClicked: view.self.SignOut()
            }

            SlabButton {
                objectName: "SessionConflictUseHere"
                width: buttons.share
                text: Tr.text("Session-Conflict-Use-Here")
                onClicked: view.self.UseHere()
            }
        }
    }
}
