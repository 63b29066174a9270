import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Account

Mirrored {
    id: view

    required property ProviderDialog self

    Shade { presence: 1 }

    PopupFrame {
        title: Tr.text(view.self.provider === "" ? "" : "Provider-Title-" + view.self.provider)
        tone: Theme.violet
        onCloseClicked: view.self.Cancel()

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            name: view.self.provider === "" ? "" : "icons/provider_" + view.self.provider
        }
        Label {
            objectName: "LocalNotice"
            width: parent.width
            text: Tr.text("Provider-Local-Notice")
            size: Theme.small
            color: Theme.quiet
            wrap: true
            centered: true
        }
        FormField {
            objectName: "ProviderName"
            field: view.self.nameInput
            icon: "icons/quiet/profile"
            hint: Tr.text("Name-Hint")
            onAccepted: view.self.emailInput.focusRequested()
        }
        FormField {
            objectName: "ProviderEmail"
            field: view.self.emailInput
            icon: "icons/quiet/mail"
            hint: Tr.text("Email-Hint")
            onAccepted: view.self.Confirm()
        }

        footer: ButtonRow {
            id: buttons

            SlabButton {
                objectName: "ProviderCancel"
                width: buttons.share
                tone: Theme.plum
                text: Tr.text("Cancel")
                onClicked: view.self.Cancel()
            }
            SlabButton {
                objectName: "ProviderConfirm"
                width: buttons.share
                text: Tr.text("Provider-Continue")
                onClicked: view.self.Confirm()
            }
        }
    }
}
