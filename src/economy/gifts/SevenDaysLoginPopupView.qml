pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Economy

// The calendar's picture, six day cells in two rows, the seventh day across, and the two claims.
PopupView {
    id: view

    required property SevenDaysLoginPopup self
    // The width of a day's cell, three to a row.
    readonly property real cell: Math.floor(days.width / 3)

    panel: self
    title: Tr.text("Seven-Days-Title")
    tone: Theme.ruby
    spacing: 10

    Row {
        width: parent.width
        spacing: 10

        Picture {
            objectName: "SevenDaysArt"
            width: 86
            height: 76
            name: "gifts/seven_days"
        }
        Label {
            width: parent.width - 96
            anchors.verticalCenter: parent.verticalCenter
            wrap: true
            text: Tr.text("Seven-Days-Message")
            size: Theme.small
            color: Theme.text
        }
    }

    Grid {
        id: days

        objectName: "RewardItems"
        width: parent.width
        columns: 3

        Repeater {
            model: view.self.rewardItems

            RewardCell {
                width: view.cell
                height: view.cell * 1.05
            }
        }
    }

    Label {
        objectName: "NoCalendar"
        width: parent.width
        visible: view.self.rewardItems.count === 0 && view.self.daySevenRewardItems.count === 0
        wrap: true
        centered: true
        text: Tr.text("Seven-Days-None")
        size: Theme.body
        color: Theme.quiet
    }

    Item {
        objectName: "DaySeven"
        visible: view.self.daySevenRewardItems.count > 0
        width: parent.width
        height: view.cell * 1.05

        Panel {
            anchors { fill: parent; margins: 3 }
            selected: view.self.daySevenToday
        }
        Label {
            id: sevenTitle
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 9 }
            height: 22
            text: view.self.daySevenText
            size: Theme.small
            centered: true
            color: Theme.gold
            shadow: Theme.dim
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; top: sevenTitle.bottom }

            Repeater {
                id: sevens

                model: view.self.daySevenRewardItems

                RewardCell {
                    width: Math.min(view.cell * 0.95, (days.width - 12) / Math.max(1, sevens.count))
                    height: view.cell * 1.05 - 34
                    showDay: false
                }
            }
        }
    }

    footer: ButtonRow {
        id: buttons

        SlabButton {
            objectName: "ClaimButton"
            width: buttons.share
            tone: Theme.teal
            enabled: view.self.claimable && view.self.claimInteractable
            opacity: enabled ? 1 : 0.55
            text: view.self.claimable ? Tr.text("Seven-Days-Claim") : Tr.text("Seven-Days-Done")
            onClicked: view.self.Claim()
        }
        SlabButton {
            objectName: "ClaimButtonX2"
            width: buttons.share
            tone: Theme.green
            icon: "icons/ad"
            enabled: view.self.claimable && view.self.claimX2Interactable
            opacity: enabled ? 1 : 0.55
            text: Tr.text("Seven-Days-Claim-X2")
            onClicked: view.self.ClaimX2()
        }
    }
}
