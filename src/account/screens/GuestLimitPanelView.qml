pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Account

PopupLayer {
    id: view

    required property GuestLimitPanel self

    panel: self

    Fading {
        objectName: "LimitPanel"
        panel: view.self.limitPanel

        PopupFrame {
            title: Tr.text("Guest-Limit-Title")
            onCloseClicked: view.self.GoBack()

            Picture { anchors.horizontalCenter: parent.horizontalCenter; name: "icons/provider_guest" }
            Label {
                width: parent.width
                text: Tr.text("Link-Guest-Message")
                wrap: true
                centered: true
            }
            LinkedAccountRow {
                objectName: "LinkGoogle"
                icon: "icons/provider_google"
                offer: Tr.pick("Link Google", "ربط جوجل")
                onClicked: view.self.Link()
            }
            LinkedAccountRow {
                objectName: "LinkFacebook"
                icon: "icons/provider_facebook"
                offer: Tr.pick("Link Facebook", "ربط فيسبوك")
                onClicked: view.self.Link()
            }
        }
    }

    Fading {
        objectName: "ConflictPanel"
        panel: view.self.conflictPanel

        PopupFrame {
            title: Tr.text("Guest-Conflict-Title")
            onCloseClicked: view.self.GoBack()

            Label {
                width: parent.width
                text: Tr.text("Guest-Conflict-Message")
                wrap: true
                centered: true
            }
            ButtonRow {
                id: accounts

                Choice { objectName: "CurrentAccount"; account: 0; name: "Guest-Conflict-Current" }
                Choice { objectName: "OtherAccount"; account: 1; name: "Guest-Conflict-Other" }
            }

            footer: SlabButton {
                objectName: "ConfirmButton"
                width: parent.width
                enabled: view.self.chosenAccount >= 0
                text: Tr.text("Confirm")
            }
        }
    }

    component Choice: Pressable {
        id: choice

        property int account
        property string name

        width: accounts.share
        height: 180
        onClicked: view.self.chosenAccount = account

        Panel { anchors.fill: parent; selected: view.self.chosenAccount === choice.account }
        Column {
            anchors.centerIn: parent
            width: parent.width - 16
            spacing: 10

            Avatar { anchors.horizontalCenter: parent.horizontalCenter; size: 76 }
            Label { width: parent.width; text: Tr.text(choice.name); centered: true }
            Amount { anchors.horizontalCenter: parent.horizontalCenter; text: "0" }
        }
    }
}
