pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social
import Pelmora.Account

// One player of the friends tab: a friend with their presence, a request with its answers, or the
// player that a search found.
ListRow {
    id: row

    required property FriendElement element
    readonly property bool request: element?.kind === FriendElement.Request
    readonly property bool result: element?.kind === FriendElement.Result

    objectName: element?.objectName ?? ""
    text: element?.Name ?? ""
    direction: Label.Content
    detail: row.request ? Tr.text("Friends-Wants-To-Be-Friends")
          : row.result ? Tr.text("Friends-Player-Found")
          : Tr.text("Friends-State-" + (row.element?.State ?? 0))

    leading: Item {
        width: 52
        height: 52

        Avatar {
            objectName: "ProfileButton"
            anchors.centerIn: parent
            size: 44
            avatarUrl: row.element?.AvatarUrl ?? ""
            userId: row.element?.UserId ?? ""
            hasSeasonPass: row.element?.HasSeasonPass ?? false

            TapHandler { onTapped: row.element.ProfileButton() }
        }
        Rectangle {
            objectName: "StatusBadge"
            anchors { right: parent.right; bottom: parent.bottom; margins: 1 }
            width: 16
            height: 16
            radius: 8
            visible: row.element?.StatusBadgeShown ?? false
            color: row.element?.IsOnline ? "#29d936" : "#a0a0a0"
            border { width: 2; color: Theme.panelBottom }
        }
    }

    Spinner {
        objectName: "Loading"
        anchors.verticalCenter: parent.verticalCenter
        size: 40
        visible: row.element?.Loading ?? false
    }
    IconButton {
        objectName: "AcceptButton"
        anchors.verticalCenter: parent.verticalCenter
        visible: row.request && row.element.ButtonsShown
        enabled: row.element?.ButtonsInteractable ?? false
        icon: "icons/accept"
        tone: Theme.green
        size: Theme.target
        onClicked: row.element.AcceptButton()
    }
    IconButton {
        objectName: "RemoveButton"
        anchors.verticalCenter: parent.verticalCenter
        visible: row.request && row.element.ButtonsShown
        enabled: row.element?.ButtonsInteractable ?? false
        icon: "icons/decline"
        tone: Theme.ruby
        size: Theme.target
        onClicked: row.element.RemoveButton()
    }
}
