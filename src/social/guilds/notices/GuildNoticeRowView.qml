import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social

// A guild's row in the side menu: an invitation with its answers, a notice that can be deleted,
// or the leader's waiting join requests, which lead to the guild's settings.
ListRow {
    id: row

    required property GuildNoticeRow item
    readonly property string kind: item?.kind ?? ""

    objectName: "Guild-" + kind + "-" + (item?.guildId ?? "")
    visible: item?.active ?? false
    height: (item?.active ?? false) ? 72 : 0
    tappable: kind === "leader"
    text: item?.name ?? ""
    direction: Label.Content
    detail: Tr.pick(item?.texts[0] ?? "", item?.texts[1] ?? "")
    detailName: objectName + "-Text"
    onClicked: if (kind === "leader") (row.item as GuildLeaderRequestsMessageElement).GoToRequests()

    leading: GuildAvatar {
        size: 44
        avatarUrl: row.item?.avatarUrl ?? ""
        guildId: row.item?.guildId ?? ""
        level: row.item?.level ?? 1
    }
    IconButton {
        objectName: "AcceptButton"
        anchors.verticalCenter: parent.verticalCenter
        visible: row.kind === "invite" && (row.item?.canAccept ?? false)
        icon: "icons/accept"
        tone: Theme.green
        size: Theme.target
        onClicked: (row.item as GuildInviteElement).Accept()
    }
    IconButton {
        objectName: row.kind === "invite" ? "RejectButton" : "DeleteButton"
        anchors.verticalCenter: parent.verticalCenter
        icon: "icons/decline"
        tone: Theme.ruby
        size: Theme.target
        onClicked: {
            if (row.kind === "invite")
                (row.item as GuildInviteElement).Reject()
            else if (row.kind === "message")
                (row.item as GuildMessageElement).Delete()
            else
                (row.item as GuildLeaderRequestsMessageElement).Dismiss()
        }
    }
}
