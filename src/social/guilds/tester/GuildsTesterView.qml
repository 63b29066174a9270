pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Framework
import Pelmora.Social

// A developer's panel for the guild functions, in English only, as developers read it.
PopupView {
    id: view

    required property GuildsTester self

    objectName: "GuildsTester"
    panel: self
    title: "Guild functions"

    Grid {
        id: fields

        width: parent.width
        columns: 2
        spacing: Theme.gap

        Repeater {
            model: [
                ["GuildIdInput", "Guild id", view.self.guildIdInput],
                ["GuildNameInput", "Guild name", view.self.guildNameInput],
                ["DescriptionInput", "Description", view.self.descriptionInput],
                ["PrivacyInput", "Privacy", view.self.privacyInput],
                ["PlayerNameInput", "Player name", view.self.playerNameInput],
                ["PlayerIdInput", "Player id", view.self.playerIdInput],
                ["PlayerAvatarInput", "Player avatar", view.self.playerAvatarInput],
                ["AvatarIndexInput", "Emblem", view.self.avatarIndexInput]
            ]

            Column {
                id: entry

                required property var modelData

                width: (fields.width - fields.spacing) / 2
                Label {
                    width: parent.width
                    text: entry.modelData[1]
                    size: Theme.tiny
                    color: Theme.quiet
                    direction: Label.LeftToRight
                }
                TextField {
                    objectName: entry.modelData[0]
                    width: parent.width
                    field: entry.modelData[2]
                }
            }
        }
    }
    CheckBox {
        objectName: "AcceptedBox"
        text: "Accept the request"
        checked: view.self.accepted
        onToggled: view.self.ToggleAccepted()
    }
    Well {
        width: parent.width
        height: 110
        radius: Theme.smallRadius

        Flickable {
            anchors { fill: parent; margins: Theme.gap }
            contentHeight: log.height
            contentY: Math.max(0, contentHeight - height)
            clip: true

            Label {
                id: log

                objectName: "LogText"
                width: parent.width
                size: Theme.small
                wrap: true
                direction: Label.LeftToRight
                text: view.self.logText
            }
        }
    }

    footer: Flow {
        width: parent.width
        spacing: Theme.gap

        Repeater {
            model: [
                ["TestCreate", "Create"],
                ["TestUpdateGuildData", "Update"],
                ["TestGuildInvite", "Invite"],
                ["TestJoinGuild", "Join"],
                ["TestLeaveGuild", "Leave"],
                ["TestKickFromGuild", "Kick"],
                ["TestAccept_RejectGuildRequest", "Answer request"]
            ]

            SlabButton {
                required property var modelData

                objectName: modelData[0]
                compact: true
                text: modelData[1]
                onClicked: view.self[modelData[0]]()
            }
        }
    }
}
