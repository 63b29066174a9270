pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Framework
import Pelmora.Room

// The friends who are online, to invite into the friendly room.
PopupView {
    id: view

    required property InviteFriendPanel self

    objectName: "InviteFriendPanel"
    panel: self
    title: Tr.text("Invite-Friends-Title")

    Item {
        width: parent.width
        height: Math.min(view.height * 0.5, Math.max(view.self.friends.length === 0 ? 200 : 120, list.contentHeight))

        ListView {
            id: list

            objectName: "ScrollViewParent"
            anchors.fill: parent
            spacing: Theme.gap
            clip: true
            model: view.self.friends

            delegate: OnlineFriendElement {
                required property var modelData
                required property int index

                objectName: "Friend" + index
                width: list.width
                avatarUrl: modelData.avatarUrl
                userId: modelData.userId
                name: modelData.name
                inviteEnabled: modelData.interactable
                onInvited: view.self.Invite(index)
            }
        }
        // No friend online: the friends' picture says so, as the friendly lobby's empty list does.
        ContentState {
            objectName: "NoOnlineFriends"
            anchors.fill: parent
            loading: view.self.loading
            empty: !view.self.loading && view.self.friends.length === 0
            emptyIcon: "icons/quiet/friends"
            emptyText: Tr.text("No-Online-Friends")
        }
    }
}
