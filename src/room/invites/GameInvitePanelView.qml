pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Framework
import Pelmora.Room
import Pelmora.Social
import Pelmora.Account

// A friend asks the player to be their partner: who, for which game and table, and the time left.
PopupView {
    id: view

    required property GameInvitePanel self

    objectName: "GameInvitePanel"
    panel: self
    title: Tr.text("Partner-Invite-Title")
    closable: false
    goesBack: false

    Row {
        width: parent.width
        spacing: Theme.margin

        Item {
            width: 100
            height: 100

            // The time to answer runs out around the picture.
            CountdownRing {
                objectName: "Timer"
                anchors.fill: parent
                fill: view.self.timer
            }
            Avatar {
                objectName: "ProfilePicture"
                anchors.centerIn: parent
                size: 66
                avatarUrl: view.self.avatarUrl
                userId: view.self.userId
            }
        }
        Column {
            width: parent.width - 100 - Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            Label {
                objectName: "ProfileName"
                width: parent.width
                direction: Label.Content
                size: Theme.title
                text: view.self.profileName
            }
            Label {
                width: parent.width
                size: Theme.small
                color: Theme.quiet
                wrap: true
                text: Tr.of(["Invites you to play in his team", "يدعوك للعب في فريقه"])
            }
            Tag {
                objectName: "GameType"
                anchors.left: parent.left
                text: view.self.gameType
            }
        }
    }

    TierCard {
        objectName: "BetOptionElement"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 220
        height: 330
        card: view.self.betOption
        complex: view.self.complex
    }

    footer: ButtonRow {
        id: buttons

        SlabButton {
            objectName: "DeclineButton"
            width: buttons.share
            tone: Theme.ruby
            text: Tr.text("Partner-Invite-Decline")
            onClicked: view.self.Decline()
        }
        SlabButton {
            objectName: "AcceptButton"
            width: buttons.share
            tone: Theme.green
            enabled: view.self.acceptInteractable
            text: Tr.text("Partner-Invite-Accept")
            onClicked: view.self.Accept()
        }
    }
}
