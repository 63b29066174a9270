pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Menu

// An event's rules and prizes, its fee, and the button that registers.
PopupView {
    id: view

    required property EventRegistrationPanel self

    panel: self
    title: view.self.eventTitle
    tone: Theme.violet
    spacing: Theme.gap

    RemotePicture {
        objectName: "EventLogo"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 104
        height: 104
        storagePath: view.self.logoPath
    }
    Label {
        objectName: "RuleText"
        width: parent.width
        wrap: true
        centered: true
        direction: Label.Content
        color: Theme.text
        text: view.self.ruleText
    }
    ListView {
        id: places
        objectName: "Content"
        width: parent.width
        height: Math.min(contentHeight, 260)
        spacing: 6
        clip: true
        model: view.self.rewardElements
        delegate: EventRewardRow {
            required property EventRewardElement item
            width: places.width
            element: item
        }
    }

    footer: ButtonRow {
        id: buttons

        SlabButton {
            objectName: "CancelButton"
            width: buttons.share
            tone: Theme.plum
            text: Tr.text("Cancel")
            onClicked: view.self.GoBack()
        }
        SlabButton {
            objectName: "RegisterButton"
            width: buttons.share
            visible: view.self.registerShown
            tone: Theme.green
            text: view.self.price > 0 ? "" : Tr.text("Register")
            onClicked: view.self.TapRegister()

            Amount {
                objectName: "PriceText"
                anchors.centerIn: parent
                visible: view.self.price > 0
                icon: "icons/gem"
                text: view.self.price
            }
        }
    }
}
