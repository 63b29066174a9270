import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social
import Pelmora.Account

// A join request or a sent invitation, with the leader's answers.
ListRow {
    id: row

    required property GuildRequestElement item

    objectName: "Request-" + (item?.UserId ?? "")
    text: item?.Name ?? ""
    direction: Label.Content
    detail: Tr.pick(item?.texts[0] ?? "", item?.texts[1] ?? "")

    leading: Avatar {
        objectName: "ProfileButton"
        size: 44
        avatarUrl: row.item?.AvatarUrl ?? ""
        userId: row.item?.UserId ?? ""
        TapHandler { onTapped: row.item.ShowProfile() }
    }
    IconButton {
        objectName: "AcceptButton"
        anchors.verticalCenter: parent.verticalCenter
        visible: row.item?.canAccept ?? false
        icon: "icons/accept"
        tone: Theme.green
        size: Theme.target
        onClicked: row.item.Accept()
    }
    IconButton {
        objectName: "RejectButton"
        anchors.verticalCenter: parent.verticalCenter
        visible: row.item?.canReject ?? false
        icon: "icons/decline"
        tone: Theme.ruby
        size: Theme.target
        onClicked: row.item.Reject()
    }
}
