pragma ComponentBehavior: Bound

import QtQuick
import Pelmora.Economy
import Pelmora.Engine
import Pelmora.Framework

Mirrored {
    id: view

    required property NewGenericRewardsPanel self
    readonly property int count: self.tiles.count
    readonly property int columns: Device.landscape ? 6 : count === 4 ? 2 : 3

    Shade { strength: 0.94 }
    Rays { anchors.centerIn: stage; visible: view.count > 0 }
    Label {
        objectName: "RewardHeading"
        anchors { bottom: stage.top; horizontalCenter: parent.horizontalCenter }
        // A window on its side is too low for the upright margins.
        anchors.bottomMargin: Device.landscape ? 16 : 36
        width: parent.width - 2 * Theme.margin
        text: view.self.heading
        size: Theme.huge
        centered: true
        color: Theme.gold
        shadow: Theme.dim
    }
    Grid {
        id: stage

        anchors { centerIn: parent; verticalCenterOffset: -20 }
        columns: Math.max(1, Math.min(view.columns, view.count))
        spacing: Theme.gap

        Repeater {
            model: view.self.tiles

            Prize { size: view.count === 1 ? 210 : view.count === 2 ? 160 : 124 }
        }
    }
    Well {
        objectName: "itemTimerHolder"
        anchors { top: stage.bottom; topMargin: 14; horizontalCenter: parent.horizontalCenter }
        width: duration.width + 40
        height: 42
        visible: view.self.itemTimerText !== ""

        Row {
            id: duration

            anchors.centerIn: parent
            spacing: 8

            Picture {
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                visible: view.self.itemClock
                name: "icons/clock"
            }
            Label {
                objectName: "itemTimerText"
                text: view.self.itemTimerText.replace(/\+\d+/, signed => Tr.ltr(signed))
            }
        }
    }
    SlabButton {
        objectName: "continueButton"
        anchors { top: stage.bottom; horizontalCenter: parent.horizontalCenter }
        anchors.topMargin: Device.landscape ? 64 : 84
        width: 240
        visible: scale > 0
        scale: view.self.continueScale
        text: Tr.text("Reveal-Continue")
        onClicked: view.self.Continue()
    }
    Blocker { visible: !view.self.canContinue }
}
