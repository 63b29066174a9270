import QtQuick
import Pelmora.Framework
import Pelmora.Social

// A developer's panel for the partner handshake, in English only, as developers read it.
PopupView {
    id: view

    required property GameInvitesTester self

    objectName: "GameInvitesTester"
    panel: self
    title: "Game invites"

    TextField {
        objectName: "UserIdInput"
        width: parent.width
        visible: view.self.userIdVisible
        field: view.self.userIdInput
    }
    TextField {
        objectName: "RoomNameInput"
        width: parent.width
        visible: view.self.roomNameVisible
        field: view.self.roomNameInput
    }
    Well {
        width: parent.width
        height: 220
        radius: Theme.smallRadius

        Flickable {
            anchors.fill: parent
            anchors.margins: Theme.gap
            contentHeight: log.height
            clip: true

            Label {
                id: log

                objectName: "LogText"
                width: parent.width
                size: Theme.small
                wrap: true
                direction: Label.Content
                text: view.self.logText
            }
        }
    }

    footer: ButtonRow {
        id: buttons

        SlabButton {
            objectName: "SendBttn"
            visible: view.self.sendVisible
            width: buttons.share
            compact: true
            text: "Send"
            onClicked: view.self.Send()
        }
        SlabButton {
            objectName: "AcceptBttn"
            visible: view.self.acceptVisible
            width: buttons.share
            compact: true
            tone: Theme.green
            text: "Accept"
            onClicked: view.self.Accept()
        }
        SlabButton {
            objectName: "RejectBttn"
            visible: view.self.rejectVisible
            width: buttons.share
            compact: true
            tone: Theme.ruby
            text: "Reject"
            onClicked: view.self.Reject()
        }
        SlabButton {
            objectName: "SetReadyBttn"
            visible: view.self.setReadyVisible
            width: buttons.share
            compact: true
            text: "Set ready"
            onClicked: view.self.SetReady()
        }
    }
}
