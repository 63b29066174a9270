import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// One mission: what to do, how far the player has come, and the season experience it gives.
Panel {
    id: row

    property var mission: ({})
    // The row of a mission just completed: it counts up, holds, and says so.
    property bool celebrating: false
    readonly property bool done: mission.done === true

    signal celebrated

    height: 76
    selected: celebrating
    opacity: visible ? 1 : 0

    Picture {
        id: icon
        anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
        width: 40
        height: 40
        name: row.done ? "icons/check" : "icons/missions"
    }
    Column {
        anchors { left: icon.right; leftMargin: 10; right: xp.left; rightMargin: 10; verticalCenter: parent.verticalCenter }
        spacing: 6
        Label {
            objectName: "MissionTarget"
            width: parent.width
            text: Tr.of(row.mission.title)
            color: Theme.text
            opacity: row.done ? 0.5 : 1
        }
        Row {
            width: parent.width
            spacing: 8
            visible: !row.done || row.celebrating
            ProgressBar {
                objectName: "ProgressSlider"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - count.width - 8
                value: row.mission.fill ?? 0
                tone: row.done ? Theme.green : Theme.teal
                Behavior on value { NumberAnimation { duration: 350; easing.type: Easing.OutCubic } }
            }
            Label {
                id: count
                objectName: "ProgressValue"
                anchors.verticalCenter: parent.verticalCenter
                text: row.mission.progress ?? ""
                size: Theme.small
                color: Theme.quiet
                direction: Label.LeftToRight
            }
        }
    }
    Amount {
        id: xp
        objectName: "PXPText"
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        icon: "currency/experience"
        text: "" + (row.mission.experience ?? 0)
        color: Theme.gold
        direction: Label.LeftToRight
    }

    Timer {
        running: row.celebrating && row.visible
        interval: 1500
        onTriggered: row.celebrated()
    }
}
