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
        height: Math.min(view.height * 0.5, Math.max(120, list.contentHeight))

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
        Label {
            objectName: "NoOnlineFriends"
            anchors.centerIn: parent
            width: parent.width
            visible: !view.self.loading && view.self.friends.length === 0
            centered: true
            wrap: true
            color: Theme.faint
            text: Tr.text("No-Online-Friends")
        }
        Spinner {
            anchors.centerIn: parent
            visible: view.self.loading
        }
    }
}
