pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social
import Pelmora.Account

// The leader's friends to invite, with a search by name or player id.
PopupView {
    id: view

    required property GuildFriendsInvitePopup self

    panel: self
    title: Tr.text("GuildInvite-Title")
    tone: Theme.violet
    spacing: Theme.gap

    TextField {
        objectName: "SearchInputField"
        width: parent.width
        visible: !view.self.noFriends
        icon: "icons/quiet/search"
        field: view.self.searchInputField
    }
    ContentState {
        objectName: "NoFriends"
        width: parent.width
        height: 200
        empty: view.self.noFriends
        emptyIcon: "icons/friends"
        emptyText: Tr.text("GuildInvite-No-Friends")
    }
    ListView {
        id: list
        objectName: "GuildFriends"
        width: parent.width
        height: 380
        visible: !view.self.noFriends
        clip: true
        spacing: Theme.gap
        model: view.self.friends

        delegate: ListRow {
            id: row
            required property GuildFriendInviteElement item
            objectName: "Friend-" + item.UserId
            width: ListView.view.width
            visible: item.active && !item.filtered
            height: item.active && !item.filtered ? 68 : 0
            text: item.Name
            direction: Label.Content
            detail: item.PlayerId
            leading: Avatar {
                objectName: "ProfileButton"
                size: 44
                avatarUrl: row.item.AvatarUrl
                userId: row.item.UserId
                hasSeasonPass: row.item.HasSeasonPass
                TapHandler { onTapped: row.item.ShowProfile() }
            }
            SlabButton {
                objectName: row.item.invite ? "InviteButton" : row.item.pending ? "PendingButton" : "AcceptButton"
                anchors.verticalCenter: parent.verticalCenter
                width: 110
                compact: true
                visible: row.item.invite || row.item.pending || row.item.accept
                enabled: !row.item.pending
                tone: row.item.accept ? Theme.green : row.item.pending ? Theme.plum : Theme.violet
                text: Tr.text(row.item.invite ? "GuildInvite-Invite" : row.item.pending ? "GuildInvite-Pending" : "GuildInvite-Accept")
                onClicked: row.item.invite ? row.item.Invite() : row.item.Accept()
            }
        }
    }
}
