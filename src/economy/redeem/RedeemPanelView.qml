import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Economy

// A ticket, a line for the code and the button that sends it.
PopupView {
    id: view

    required property RedeemPanel self

    panel: self
    title: Tr.text("Redeem-Title")
    tone: Theme.teal
    spacing: 14

    Picture {
        objectName: "RedeemArt"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 150
        height: 112
        name: "gifts/redeem_ticket"
    }

    Label {
        objectName: "RedeemHint"
        width: parent.width
        wrap: true
        centered: true
        text: Tr.text("Redeem-Message")
        size: Theme.body
        color: Theme.text
    }

    TextField {
        id: code

        objectName: "RedeemText"
        width: parent.width
        centered: true
        field: view.self.redeemText
        onAccepted: if (view.self.redeemInteractable) view.self.Redeem()

        Binding { target: code.field; property: "placeholder"; value: Tr.text("Redeem-Hint") }
    }

    SlabButton {
        objectName: "RedeemButton"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 260)
        tone: Theme.green
        enabled: view.self.redeemInteractable
        opacity: enabled ? 1 : 0.55
        text: Tr.text("Redeem-Button")
        onClicked: view.self.Redeem()
    }
}
