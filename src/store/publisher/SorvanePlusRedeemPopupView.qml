pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Economy
import Pelmora.Store

// The membership's badge, what its perks grant as reward tiles, and the two choices.
PopupView {
    id: view

    required property SorvanePlusRedeemPopup self
    readonly property int columns: Math.max(1, Math.min(3, view.self.items.count))

    panel: self
    title: Tr.text("SorvanePlus-Redeem-Title")
    tone: Theme.violet
    spacing: 12

    Picture {
        objectName: "SorvanePlusArt"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 120
        height: 105
        name: "churn/plus_badge"
    }

    Label {
        objectName: "SorvanePlusMessage"
        width: parent.width
        wrap: true
        centered: true
        text: Tr.text(view.self.keptGrant ? "SorvanePlus-Redeem-Kept" : "SorvanePlus-Redeem-Message")
        size: Theme.body
        color: Theme.text
    }

    Grid {
        objectName: "ItemsHolder"
        anchors.horizontalCenter: parent.horizontalCenter
        columns: view.columns
        spacing: 8

        Repeater {
            model: view.self.items

            RewardTile {
                required property GenericRewardItem item
                width: Math.min(104, (view.width - 80) / 3)
                height: width * 136 / 104
                tile: item
            }
        }
    }

    Label {
        objectName: "SorvanePlusEmpty"
        width: parent.width
        visible: view.self.items.count === 0
        wrap: true
        centered: true
        text: Tr.text("SorvanePlus-Redeem-Empty")
        size: Theme.small
        color: Theme.quiet
    }

    footer: Row {
        width: parent.width
        spacing: 10

        SlabButton {
            objectName: "LaterButton"
            width: (parent.width - 10) / 2
            tone: Theme.violet
            text: Tr.text("SorvanePlus-Later")
            onClicked: view.self.Later()
        }
        SlabButton {
            objectName: "ClaimButton"
            width: (parent.width - 10) / 2
            tone: Theme.green
            text: Tr.text("SorvanePlus-Claim")
            onClicked: view.self.Claim()
        }
    }
}
