import QtQuick
import Pelmora.Framework
import Pelmora.Social
import Pelmora.Account

// A friend who is online and can be invited to the table.
Panel {
    id: row

    property alias avatarUrl: avatar.avatarUrl
    property alias userId: avatar.userId
    property alias name: profileName.text
    // Left undefined by lists that show no coins.
    property var coins
    property bool inviteEnabled: true

    signal invited

    implicitWidth: 320
    implicitHeight: 76
    radius: 16

    Avatar {
        id: avatar

        anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
        size: 50
    }
    Column {
        anchors {
            left: avatar.right; leftMargin: 16
            right: invite.left; rightMargin: Theme.gap
            verticalCenter: parent.verticalCenter
        }
        spacing: 2

        Label {
            id: profileName

            objectName: "ProfileName"
            width: parent.width
            direction: Label.Content
        }
        Amount {
            objectName: "ProfileCoins"
            anchors.left: parent.left
            visible: row.coins !== undefined
            size: Theme.small
            color: Theme.gold
            text: Tr.longKFormat(row.coins ?? 0)
        }
    }
    SlabButton {
        id: invite

        objectName: "InviteButton"
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        compact: true
        tone: Theme.green
        enabled: row.inviteEnabled
        text: Tr.text("Invite-Partner")
        onClicked: row.invited()
    }
}
