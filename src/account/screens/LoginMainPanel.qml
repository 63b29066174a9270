import QtQuick
import Pelmora.Framework
import Pelmora.Account

// The ways into the game.
Item {
    id: main

    required property LoginScreen screen

    anchors.fill: parent

    LoginTable { anchors.horizontalCenter: parent.horizontalCenter }

    Column {
        x: 34
        y: 322
        width: main.width - 2 * x
        spacing: 12

        SlabButton {
            objectName: "GuestLogin"
            width: parent.width
            height: 70
            size: Theme.title + 3
            icon: "icons/dark/play"
            text: Tr.text("Login-Guest")
            onClicked: main.screen.SignInAsGuest()
        }
        Divider { width: parent.width; size: Theme.small; text: Tr.text("Login-Or") }
        ProviderButtons { screen: main.screen }
        ButtonRow {
            id: others

            SlabButton {
                objectName: "EmailLoginBttn"
                width: others.share
                size: Theme.body + 2
                tone: Theme.violet
                icon: "icons/light/mail"
                text: Tr.text("Login-Email")
                onClicked: main.screen.ShowEmail()
            }
            SlabButton {
                objectName: "PlayOffline"
                width: others.share
                size: Theme.body + 2
                tone: Theme.teal
                icon: "icons/light/training"
                text: Tr.text("Login-Offline")
                onClicked: main.screen.PlayOffline()
            }
        }
    }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: 28

        TextLink {
            objectName: "TermsNPrivacy"
            text: Tr.text("Login-Terms")
            onClicked: main.screen.OpenTerms()
        }
        TextLink {
            objectName: "ContactUsButton"
            text: Tr.text("Login-Contact")
            onClicked: main.screen.ContactUs()
        }
    }
}
