pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social

// The mini-profile's gift view: a tab for each page, and the page picked.
Column {
    id: pages

    required property MiniProfileGiftPanels panels
    readonly property var all: [panels.coins, panels.gems, panels.voice]

    spacing: Theme.gap

    Tabs {
        objectName: "GiftTabs"
        width: parent.width
        model: [
            { text: Tr.text("MiniProfile-Gifts-Coins"), name: "CoinsTab" },
            { text: Tr.text("MiniProfile-Gifts-Gems"), name: "GemsTab" },
            { text: Tr.text("MiniProfile-Gifts-Voice"), name: "VoiceTab" }
        ]
        currentIndex: pages.panels.page
        onPicked: (index) => pages.panels.Pick(index)
    }

    Item {
        width: parent.width
        height: pages.height - y

        Repeater {
            model: pages.all

            MiniProfileGiftPage {
                required property int index
                required property MiniProfileGiftPanel modelData

                objectName: modelData.objectName
                anchors.fill: parent
                panel: modelData
                visible: pages.panels.page === index
            }
        }
    }
}
