pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Store

// The warning, the packs of the missing currency in rows of three, and the advert for coins.
PopupView {
    id: view

    required property OutOfGoldPanel self
    readonly property bool coins: self.currency === 0

    panel: self
    title: coins ? Tr.pick("Coins", "الذهب") : Tr.pick("Gems", "الجواهر")
    tone: coins ? Theme.brass : Theme.teal
    spacing: 12

    Label {
        objectName: "notEnoughText"
        width: parent.width
        markup: true
        wrap: true
        centered: true
        text: Tr.of(view.self.notEnoughText)
        size: Theme.body
        color: Theme.text
    }

    Grid {
        id: grid

        objectName: "Scroll"
        readonly property real cell: Math.floor(width / 3)

        width: parent.width
        columns: 3
        visible: view.self.packs.count > 0

        Repeater {
            model: view.self.packs

            PackTile {
                width: grid.cell
                height: grid.cell * 1.3
                icon: view.coins ? "icons/coin" : "icons/gem"
            }
        }
    }

    Label {
        objectName: "NoPacks"
        width: parent.width
        visible: view.self.packs.count === 0
        wrap: true
        centered: true
        text: Tr.text("Packs-None")
        size: Theme.small
        color: Theme.quiet
    }

    SlabButton {
        objectName: "WatchAdOption"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, implicitWidth)
        visible: view.self.watchAdVisible
        enabled: view.self.watchAdInteractable
        opacity: enabled ? 1 : 0.55
        tone: Theme.green
        icon: "icons/ad"
        // A catalogue without the advert's reward gives no figure to name.
        size: Theme.body + 1
        text: view.self.watchAdValue === "" ? Tr.text("Packs-WatchAd-Plain")
                                            : Tr.format(Tr.text("Packs-WatchAd"),
                                                        Number(view.self.watchAdValue))
        onClicked: view.self.WatchAd()
    }
}
