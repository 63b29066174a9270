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
    // A celebrated row counts from nothing to its target, and its bar fills over the count.
    property bool counted: !celebrating

    signal celebrated

    // A title of two lines makes the row taller rather than lose its end.
    height: Math.max(76, lines.height + 24)
    selected: celebrating
    opacity: visible ? 1 : 0

    Picture {
        id: icon
        anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
        width: 40
        height: 40
        name: row.mission.icon ?? "icons/missions"
        opacity: row.done && !row.celebrating ? 0.6 : 1

        Picture {
            objectName: "MissionComplete"
            anchors { right: parent.right; bottom: parent.bottom; margins: -4 }
            width: 20
            height: 20
            visible: row.done
            name: "icons/check"
        }
    }
    Column {
        id: lines
        anchors { left: icon.right; leftMargin: 10; right: xp.left; rightMargin: 10; verticalCenter: parent.verticalCenter }
        spacing: 6
        Label {
            objectName: "MissionTarget"
            width: parent.width
            // A title that shrinking a little does not fit takes a second line before it is cut.
            wrap: implicitWidth * 0.8 > width
            maxLines: 2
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
                value: row.counted ? (row.mission.fill ?? 0) : 0
                tone: row.done ? Theme.green : Theme.teal
                Behavior on value {
                    NumberAnimation { duration: row.celebrating ? 600 : 350; easing.type: row.celebrating ? Easing.OutBack : Easing.OutCubic }
                }
            }
            Label {
                id: count
                objectName: "ProgressValue"
                anchors.verticalCenter: parent.verticalCenter
                text: row.counted ? (row.mission.progress ?? "") : "0/" + (row.mission.target ?? 0)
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
        running: row.celebrating && row.visible && !row.counted
        interval: 200
        onTriggered: row.counted = true
    }
    onMissionChanged: counted = !celebrating
    Timer {
        running: row.celebrating && row.visible
        interval: 1500
        onTriggered: row.celebrated()
    }
}
