pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social

// One guild of the browser: its emblem, name and members, and what the player may do about it.
ListRow {
    id: row

    required property GuildElement item
    readonly property int action: item?.action ?? GuildElement.Join

    objectName: "Guild-" + (item?.guildId ?? "")
    visible: item?.shown ?? false
    // By the row's own visibility, not the effective one, which a hidden page clears: rows that
    // fell to nothing would all fit the list, which would make them all.
    height: (item?.shown ?? false) ? implicitHeight : 0
    text: item?.name ?? ""
    direction: Label.Content
    detail: Tr.text("Guild-Members") + " " + Tr.ltr(item?.members ?? "")

    leading: GuildAvatar {
        objectName: "profilePictureManager"
        size: 44
        avatarUrl: row.item?.avatarUrl ?? ""
        guildId: row.item?.guildId ?? ""
        level: row.item?.level ?? 1
    }

    SlabButton {
        objectName: "JoinButton"
        anchors.verticalCenter: parent.verticalCenter
        visible: row.action === GuildElement.Join
        compact: true
        tone: Theme.green
        text: Tr.text("Guild-Join")
        onClicked: row.item.JoinGuild()
    }
    SlabButton {
        objectName: "RequestJoinButton"
        anchors.verticalCenter: parent.verticalCenter
        visible: row.action === GuildElement.RequestJoin
        compact: true
        tone: Theme.teal
        text: Tr.text("Guild-Ask-To-Join")
        onClicked: row.item.RequestToJoin()
    }
    SlabButton {
        objectName: "AcceptInviteButton"
        anchors.verticalCenter: parent.verticalCenter
        visible: row.action === GuildElement.AcceptInvite
        compact: true
        tone: Theme.brass
        text: Tr.text("Guild-Accept-Invite")
        onClicked: row.item.AcceptGuildInvite()
    }
    Tag {
        objectName: "RequestSentButton"
        anchors.verticalCenter: parent.verticalCenter
        visible: row.action === GuildElement.RequestSent
        tone: Theme.violet
        text: Tr.text("Request-Sent")
    }
    Row {
        objectName: "InviteOnlyButton"
        anchors.verticalCenter: parent.verticalCenter
        visible: row.action === GuildElement.InviteOnly
        spacing: 4
        Picture { anchors.verticalCenter: parent.verticalCenter; width: 22; height: 22; name: "icons/lock" }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: Tr.text("Guild-Invite-Only")
            size: Theme.small
            color: Theme.quiet
        }
    }
}
