pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social

PopupView {
    id: view

    required property GuildMiniProfile self

    panel: self
    title: Tr.text("Guilds-Profile-Title")
    spacing: Theme.gap

    Item {
        width: parent.width
        height: emblem.height

        GuildAvatar {
            id: emblem
            objectName: "profilePictureManager"
            anchors.horizontalCenter: parent.horizontalCenter
            size: 96
            avatarUrl: view.self.avatarUrl
            guildId: view.self.guildId
            level: view.self.level
            Pressable {
                objectName: "showFullProfilePictureButton"
                anchors.fill: parent
                onClicked: view.self.ShowFullPicture()
            }
        }
    }
    Label {
        objectName: "nameText"
        width: parent.width
        centered: true
        size: Theme.title
        color: Theme.gold
        shadow: Theme.shadow
        direction: Label.Content
        text: view.self.nameText
    }
    Label {
        objectName: "Id"
        width: parent.width
        centered: true
        size: Theme.small
        color: Theme.quiet
        direction: Label.LeftToRight
        text: view.self.Id
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Tag {
            objectName: "playerCount"
            tone: Theme.violet
            direction: Label.LeftToRight
            text: view.self.playerCount
        }
        Tag {
            objectName: "privacyText"
            tone: view.self.privacyKey === "Guilds-Privacy-Private" ? Theme.ruby
                : view.self.privacyKey === "Guilds-Privacy-Closed" ? Theme.brass : Theme.green
            text: Tr.text(view.self.privacyKey)
        }
    }
    Well {
        width: parent.width
        height: Math.max(56, description.implicitHeight + 20)

        Label {
            id: description
            objectName: "descriptionText"
            anchors { left: parent.left; right: parent.right; margins: 12; verticalCenter: parent.verticalCenter }
            wrap: true
            maxLines: 5
            size: Theme.small
            direction: view.self.descriptionText !== "" ? Label.Content : Label.Language
            color: view.self.descriptionText !== "" ? Theme.text : Theme.faint
            text: view.self.descriptionText !== "" ? view.self.descriptionText
                : Tr.text("Guilds-No-Description")
        }
    }

    footer: Item {
        width: parent.width
        height: Theme.buttonHeight

        // In the order of the join states.
        SlabButton {
            objectName: "joinButton"
            anchors.fill: parent
            visible: view.self.action === 0
            tone: Theme.green
            text: Tr.text("Guilds-Join")
            onClicked: view.self.Join()
        }
        SlabButton {
            objectName: "requestJoinButton"
            anchors.fill: parent
            visible: view.self.action === 1
            text: Tr.text("Guilds-Request")
            onClicked: view.self.Request()
        }
        SlabButton {
            objectName: "inviteOnlyButton"
            anchors.fill: parent
            visible: view.self.action === 2
            enabled: false
            tone: Theme.stone
            icon: "icons/lock"
            text: Tr.text("Guilds-Invite-Only")
        }
        SlabButton {
            objectName: "requestSentButton"
            anchors.fill: parent
            visible: view.self.action === 3
            enabled: false
            tone: Theme.stone
            icon: "icons/check"
            text: Tr.text("Guilds-Request-Sent")
        }
        SlabButton {
            objectName: "acceptInviteButton"
            anchors.fill: parent
            visible: view.self.action === 4
            tone: Theme.teal
            text: Tr.text("Guilds-Accept-Invite")
            onClicked: view.self.AcceptInvite()
        }
    }
}
