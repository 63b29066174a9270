pragma ComponentBehavior: Bound

import QtQuick
import Pelmora.Economy
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Store

// The three-day gift: the cover, the choice and its reveal, and the summary of the three days.
Mirrored {
    id: view

    required property ChurnPanel self
    readonly property real card: Math.min(width - 2 * Theme.margin, self.tablet ? 560 : 440)

    Shade { strength: 0.94 }
    Lattice { anchors.fill: parent }

    // First stage: the cover, tapped to go on.
    Item {
        objectName: "firstObject"
        anchors.fill: parent
        visible: view.self.stage === ChurnPanel.Cover

        Column {
            anchors.centerIn: parent
            width: view.card
            spacing: 18

            Label {
                width: parent.width
                wrap: true
                centered: true
                text: Tr.text("Churn-Cover-Title")
                size: Theme.huge
                color: Theme.gold
                shadow: Theme.dim
            }
            Picture {
                objectName: "ChurnCoverArt"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 320)
                height: width * 250 / 320
                name: "churn/cover"
            }
            Label {
                width: parent.width
                wrap: true
                centered: true
                text: Tr.text("Churn-Cover-Message")
                size: Theme.body
                color: Theme.text
            }
            SlabButton {
                objectName: "firstButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 260)
                tone: Theme.brass
                text: Tr.text("Churn-Open")
                onClicked: view.self.ShowSecond()
            }
        }
    }

    // Second stage: the day, the choice, then what it gave.
    Item {
        objectName: "secondObject"
        anchors.fill: parent
        visible: view.self.stage === ChurnPanel.Choice

        Column {
            id: heading

            anchors { top: parent.top; topMargin: 70; horizontalCenter: parent.horizontalCenter }
            width: view.card
            spacing: 6

            Label {
                objectName: "dayText"
                width: parent.width
                centered: true
                text: view.self.dayText
                size: Theme.huge
                color: Theme.gold
                shadow: Theme.dim
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8
                Label {
                    text: Tr.text("Churn-Worth")
                    size: Theme.body
                    color: Theme.quiet
                }
                Label {
                    objectName: "priceText"
                    text: view.self.priceText
                    direction: Label.LeftToRight
                    size: Theme.body
                    color: Theme.text
                }
            }
            Label {
                objectName: "pickText"
                width: parent.width
                visible: view.self.holderShown && view.self.revealed === 0
                wrap: true
                centered: true
                text: Tr.text(view.self.bundlesShown ? "Churn-Pick-Bundle" : "Churn-Pick-Box")
                size: Theme.body
                color: Theme.text
            }
        }

        // The boxes: they bob until one is chosen, which rises and grows.
        Row {
            objectName: "boxHolder"
            anchors { top: heading.bottom; topMargin: 40; horizontalCenter: parent.horizontalCenter }
            visible: view.self.boxesShown && view.self.revealed === 0
            spacing: 14

            Repeater {
                model: 3

                Item {
                    id: box

                    required property int index
                    readonly property bool chosen: view.self.chosenBox === index + 1
                    property real bob

                    objectName: "box" + (index + 1)
                    width: Math.min(110, (view.card - 28) / 3)
                    height: width
                    visible: view.self.chosenBox === 0 || chosen
                    opacity: view.self.boxesIn || view.self.chosenBox > 0 ? 1 : 0
                    scale: chosen && view.self.chosenMoved ? 1.6 : 1
                    Behavior on opacity { NumberAnimation { duration: 400 } }
                    Behavior on scale { NumberAnimation { duration: 500; easing.type: Easing.OutBack } }

                    SequentialAnimation on bob {
                        running: view.self.boxesIn && (view.self.chosenBox === 0 || box.chosen)
                        loops: Animation.Infinite
                        NumberAnimation { to: -10; duration: 700 + box.index * 90; easing.type: Easing.InOutSine }
                        NumberAnimation { to: 0; duration: 700 + box.index * 90; easing.type: Easing.InOutSine }
                    }
                    Picture {
                        y: box.bob
                        width: parent.width
                        height: parent.height
                        // Alike: the pick is a surprise, not a choice of worth.
                        name: "boxes/rare"
                    }
                    Pressable {
                        anchors.fill: parent
                        onClicked: view.self.ChooseBox(box.index + 1)
                    }
                }
            }
        }

        // The bundles of the day, rising into place one after another.
        Column {
            objectName: "bundleHolder"
            anchors { top: heading.bottom; topMargin: 24; horizontalCenter: parent.horizontalCenter }
            width: view.card
            visible: view.self.bundlesShown && view.self.revealed === 0
            spacing: 10

            Repeater {
                model: view.self.bundles

                ChurnBundle {
                    required property ChurnBundleItem item
                    width: view.card
                    bundle: item
                }
            }
        }

        // What the claim gave.
        Grid {
            objectName: "rewardContent"
            anchors { top: heading.bottom; topMargin: 30; horizontalCenter: parent.horizontalCenter }
            columns: Math.max(1, Math.min(3, view.self.rewards.count))
            spacing: 10

            Repeater {
                model: view.self.rewards

                RewardTile {
                    id: reward

                    required property GenericRewardItem item
                    required property int index

                    width: Math.min(104, (view.card - 20) / 3)
                    height: width * 136 / 104
                    tile: item
                    visible: index < view.self.revealed
                    scale: visible ? 1 : 0.2
                    Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }
                }
            }
        }
    }

    // Third stage: the three days at a glance.
    Column {
        objectName: "thirdObject"
        anchors.centerIn: parent
        width: view.card
        visible: view.self.stage === ChurnPanel.Summary
        spacing: 16

        Label {
            width: parent.width
            wrap: true
            centered: true
            text: Tr.text("Churn-Summary-Title")
            size: Theme.huge
            color: Theme.gold
            shadow: Theme.dim
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10

            Repeater {
                model: 3

                Panel {
                    id: dayCard

                    required property int index
                    readonly property bool done: index === 0 || (index === 1 && view.self.done2)
                                                 || (index === 2 && view.self.done3)

                    objectName: "SummaryDay" + (index + 1)
                    width: Math.min(130, (view.card - 20) / 3)
                    height: width * 1.5
                    selected: done

                    Column {
                        anchors { fill: parent; margins: 8 }
                        spacing: 4

                        Label {
                            width: parent.width
                            centered: true
                            text: Tr.text("Churn-Day-" + (dayCard.index + 1))
                            size: Theme.small
                            color: Theme.gold
                        }
                        Picture {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: parent.width * 0.72
                            height: width
                            name: "churn/day_" + (dayCard.index + 1)
                        }
                        Label {
                            objectName: "price" + (dayCard.index + 1)
                            width: parent.width
                            centered: true
                            direction: Label.LeftToRight
                            text: view.self.prices[dayCard.index] ?? ""
                            size: Theme.small
                            color: Theme.quiet
                                }
                    }
                    Picture {
                        objectName: dayCard.index === 1 && view.self.missed2 ? "missed2" : "done" + (dayCard.index + 1)
                        anchors { top: parent.top; right: parent.right; margins: -8 }
                        width: 34
                        height: 34
                        visible: dayCard.done || (dayCard.index === 1 && view.self.missed2)
                        name: dayCard.done ? "churn/done" : "churn/missed"
                    }
                }
            }
        }
        Well {
            objectName: "timer"
            anchors.horizontalCenter: parent.horizontalCenter
            width: timerRow.width + 40
            height: 46
            visible: view.self.timerShown

            Row {
                id: timerRow

                anchors.centerIn: parent
                spacing: 8

                Picture {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28
                    height: 28
                    name: "churn/timer"
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Tr.text("Churn-Next-Gift")
                    size: Theme.small
                    color: Theme.text
                }
                Label {
                    objectName: "timerText"
                    anchors.verticalCenter: parent.verticalCenter
                    direction: Label.LeftToRight
                    text: view.self.timerText
                    size: Theme.body
                    color: Theme.gold
                }
            }
        }
    }

    // The prompt to go on, after the reveal and on the summary.
    Label {
        objectName: "tapToContinueObject"
        anchors { bottom: parent.bottom; bottomMargin: 60; horizontalCenter: parent.horizontalCenter }
        scale: view.self.tapToContinueScale
        text: Tr.text("Churn-Tap-To-Continue")
        size: Theme.title
        color: Theme.text
    }
    Pressable {
        objectName: "tapToContinue"
        anchors.fill: parent
        z: 10
        enabled: view.self.tapToContinueScale > 0
        onClicked: view.self.TapToContinue()
    }
}
