import QtQuick
import Pelmora.Framework
import Pelmora.Room
import Pelmora.Social
import Pelmora.Account

// A friend asks the player into their room: a card that drops in at the top, widens, and offers
// to join now or later, from the side menu.
Mirrored {
    id: view

    required property FriendlyInvitePop self

    Panel {
        id: card

        objectName: "FriendlyInvitePop"
        anchors.horizontalCenter: parent.horizontalCenter
        // Towards the side menu: the frame mirrors the offset in Arabic.
        anchors.horizontalCenterOffset: -view.self.away * (view.width + width) / 2
        y: Theme.margin + 60 * view.self.drop
        width: Math.min(view.width - 2 * Theme.margin, view.self.cardWidth * 1.3)
        height: 100
        radius: Theme.radius
        opacity: view.self.alpha
        clip: true

        Blocker {}

        Avatar {
            id: avatar

            objectName: "SenderPicture"
            anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
            size: 62
            avatarUrl: view.self.avatarUrl
            userId: view.self.userId
        }
        Label {
            objectName: "InviteMessage"
            anchors {
                left: avatar.right; leftMargin: 12
                right: buttons.left; rightMargin: 10
                verticalCenter: parent.verticalCenter
            }
            visible: card.width > 200
            size: Theme.small
            wrap: true
            maxLines: 3
            text: view.self.inviteMessage
        }
        Row {
            id: buttons

            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            spacing: 8
            scale: view.self.buttonsScale

            SlabButton {
                objectName: "HideButton"
                compact: true
                tone: Theme.plum
                text: Tr.text("Invite-Later")
                onClicked: view.self.Later()
            }
            SlabButton {
                objectName: "AcceptButton"
                compact: true
                tone: Theme.green
                text: Tr.text("Invite-Join")
                onClicked: view.self.Accept()
            }
        }
    }
}
