pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Economy

// The day's row of gifts, three to a line, the box last; under it the countdown to the next day.
PopupView {
    id: view

    required property RewardedGifts self
    readonly property real cell: Math.floor(gifts.width / 3)

    panel: self
    title: Tr.text("Rewarded-Gifts-Title")
    tone: Theme.green
    spacing: 10

    Label {
        objectName: "RewardedGiftsMessage"
        width: parent.width
        wrap: true
        centered: true
        text: Tr.text("Rewarded-Gifts-Message")
        size: Theme.small
        color: Theme.text
    }

    Grid {
        id: gifts

        objectName: "ClaimButtons"
        width: parent.width
        columns: 3

        Repeater {
            model: view.self.claimButtons

            Item {
                id: gift

                required property RewardedButton modelData
                readonly property bool box: gift.modelData.index === view.self.claimButtons.count - 1

                objectName: "ClaimButton_" + gift.modelData.index
                width: view.cell
                height: view.cell * 1.25

                Panel {
                    anchors { fill: parent; margins: 3 }
                    visible: gift.modelData.buttonShown
                    selected: gift.modelData.onImage
                    opacity: gift.modelData.interactable || gift.modelData.loading ? 1 : 0.6
                }
                Label {
                    id: number
                    anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 8 }
                    visible: gift.modelData.buttonShown
                    height: 20
                    centered: true
                    size: Theme.small
                    color: gift.modelData.onImage ? Theme.gold : Theme.quiet
                    text: gift.box ? Tr.text("Rewarded-Gifts-Box")
                                   : Tr.format(Tr.text("Rewarded-Gifts-Number"),
                                               gift.modelData.index + 1)
                }
                Picture {
                    anchors { horizontalCenter: parent.horizontalCenter; top: number.bottom }
                    visible: gift.modelData.buttonShown
                    width: view.cell * 0.56
                    height: width
                    name: gift.box ? "store/box_free"
                                   : gift.modelData.index % 2 ? "store/gift_weekly" : "store/gift_daily"
                }
                // The advert that the gift asks for.
                Picture {
                    objectName: "AdMark"
                    anchors { right: parent.right; top: parent.top; margins: 8 }
                    visible: gift.modelData.buttonShown && gift.modelData.adRequired
                    width: 20
                    height: 20
                    name: "icons/ad"
                }
                // Taken today.
                Picture {
                    objectName: "Claimed"
                    anchors.centerIn: parent
                    visible: !gift.modelData.buttonShown
                    width: view.cell * 0.34
                    height: width
                    opacity: 0.5
                    name: "icons/check"
                }
                SlabButton {
                    objectName: "Button"
                    anchors {
                        horizontalCenter: parent.horizontalCenter
                        bottom: parent.bottom
                        bottomMargin: 8
                    }
                    visible: gift.modelData.buttonShown
                    width: view.cell - 16
                    tone: gift.modelData.adRequired ? Theme.green : Theme.teal
                    enabled: gift.modelData.interactable
                    opacity: enabled ? 1 : 0.55
                    text: gift.modelData.textShown
                          ? Tr.text(gift.modelData.adRequired ? "Rewarded-Gifts-Watch"
                                                              : "Rewarded-Gifts-Free")
                          : ""
                    onClicked: view.self.Claim(gift.modelData.index)

                    Spinner {
                        objectName: "Loading"
                        anchors.centerIn: parent
                        size: 22
                        visible: gift.modelData.loading
                    }
                }
            }
        }
    }

    Label {
        objectName: "Timer"
        width: parent.width
        visible: view.self.timerShown
        centered: true
        size: Theme.body
        color: Theme.gold
        text: Tr.format(Tr.text("Rewarded-Gifts-Next"), view.self.timerText)
    }
}
