pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Kits
import Pelmora.Framework
import Pelmora.Economy

// The desktop's stand-in for the phone's payment sheet.
Mirrored {
    id: view

    required property PaymentSheet self
    readonly property DesktopStore store: self.store
    readonly property bool paying: store.page === DesktopStore.Paying

    Shade {}

    PopupFrame {
        objectName: "PaymentSheet"
        title: Tr.text("Store-Sheet-Title")
        tone: Theme.teal
        closable: false
        spacing: Theme.gap

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: 120
            name: view.self.picture
        }
        Label {
            objectName: "PaymentProduct"
            width: parent.width
            centered: true
            wrap: true
            maxLines: 2
            size: Theme.title
            text: view.store.productTitle
        }
        Label {
            objectName: "PaymentPrice"
            width: parent.width
            centered: true
            size: Theme.huge
            color: Theme.gold
            text: Tr.ltr(view.store.priceText)
        }
        Label {
            objectName: "PaymentNote"
            width: parent.width
            centered: true
            wrap: true
            size: Theme.small
            color: Theme.quiet
            text: view.paying ? Tr.text("Store-Sheet-Paying") : Tr.text("Store-Sheet-Note")
        }

        footer: ButtonRow {
            id: answers

            SlabButton {
                objectName: "PaymentCancel"
                width: answers.share
                tone: Theme.plum
                enabled: !view.paying
                text: Tr.text("Cancel")
                onClicked: view.store.Cancel()
            }
            SlabButton {
                objectName: "PaymentPay"
                width: answers.share
                enabled: !view.paying
                text: Tr.text("Store-Sheet-Pay")
                onClicked: view.store.Pay()
            }
        }
    }
}
