import QtQuick
import Pelmora.Engine
import Pelmora.Economy
import Pelmora.Framework
import Pelmora.Store

// The season's title and countdown, the cosmetic that comes with the pass, and its price with
// Buy, or OK for a player who owns it.
PopupView {
    id: view

    required property SeasonPassPurchase self

    panel: self
    title: Tr.of(self.title)
    tone: Theme.brass
    spacing: 10
    goesBack: false
    onCloseClicked: self.Close()

    Item {
        objectName: "BoardImage"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 280)
        height: 180

        Picture {
            anchors.fill: parent
            name: "store/season_pass"
            fillMode: Image.PreserveAspectFit
            opacity: view.self.hasPreview ? 0.35 : 1
        }
        StoreLook {
            anchors.centerIn: parent
            width: 150
            height: 150
            visible: view.self.hasPreview
            item: view.self.preview
        }
    }

    Label {
        objectName: "Timer"
        width: parent.width
        centered: true
        size: Theme.small
        color: Theme.quiet
        text: Tr.text("Packs-Season-Ends") + " \u2066" + view.self.timer.text + "\u2069"
    }

    Label {
        objectName: "DescriptionText"
        width: parent.width
        visible: !view.self.owned
        wrap: true
        centered: true
        size: Theme.body
        color: Theme.text
        text: Tr.text("Packs-Season-Description")
    }

    Label {
        objectName: "OwnedText"
        width: parent.width
        visible: view.self.owned
        wrap: true
        centered: true
        size: Theme.body
        color: Theme.good
        text: Tr.text("Packs-Season-Owned")
    }

    Label {
        objectName: "Price"
        width: parent.width
        visible: !view.self.owned
        text: view.self.price
        size: Theme.title
        centered: true
        color: Theme.gold
        direction: Label.LeftToRight
    }

    footer: SlabButton {
        objectName: view.self.owned ? "OkButton" : "BuyButon"
        anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
        tone: view.self.owned ? Theme.green : Theme.brass
        text: view.self.owned ? Tr.text("Packs-Ok") : Tr.text("Packs-Buy")
        onClicked: view.self.owned ? view.self.Close() : view.self.Buy()
    }
}
