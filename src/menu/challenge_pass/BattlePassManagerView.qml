pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Menu

// The challenge: what it counts, the time and the matches left, a bar of five segments that light
// as the targets fall, and the five rewards along it.
SectionView {
    id: view

    required property BattlePassManager self

    panel: self
    title: Tr.text("Challenge-Title")

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.gap

        Panel {
            objectName: "Header"
            width: parent.width
            height: header.height + 24

            Column {
                id: header
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
                spacing: 6

                Label {
                    objectName: "passTitle"
                    width: parent.width
                    size: Theme.title
                    color: Theme.gold
                    text: view.self.title.length > 0 ? Tr.of(view.self.title) : "" + view.self.maxGames
                }
                Label {
                    objectName: "passInfo"
                    width: parent.width
                    visible: view.self.info.length > 0
                    wrap: true
                    size: Theme.small
                    color: Theme.text
                    text: Tr.of(view.self.info)
                }
                Row {
                    width: parent.width
                    spacing: 12
                    Row {
                        objectName: "timer"
                        spacing: 4
                        width: (parent.width - parent.spacing) / 2
                        Picture { id: clock; width: 20; height: 20; name: "icons/timer"; anchors.verticalCenter: parent.verticalCenter }
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - clock.width - 4
                            size: Theme.small
                            color: Theme.quiet
                            text: view.self.timer.text
                        }
                    }
                    Column {
                        width: (parent.width - parent.spacing) / 2
                        spacing: 2
                        Label {
                            objectName: "remainningGames"
                            width: parent.width
                            size: Theme.small
                            color: Theme.quiet
                            text: Tr.format(Tr.text("Challenge-Games-Left"), view.self.gamesLeft)
                        }
                        ProgressBar {
                            objectName: "NumberOfGame"
                            width: parent.width
                            value: view.self.gamesFill
                            tone: Theme.brass
                        }
                    }
                }
            }
        }

        Panel {
            objectName: "Progress"
            width: parent.width
            height: 250

            Row {
                id: segments
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
                spacing: 4
                Repeater {
                    model: view.self.segments
                    delegate: Item {
                        id: segment
                        required property var modelData
                        required property int index
                        width: (segments.width - 4 * segments.spacing) / 5
                        height: 40
                        ProgressBar {
                            objectName: "ProgressSliders" + segment.index
                            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                            value: segment.modelData.fill
                            tone: Theme.teal
                        }
                        Medallion {
                            objectName: "ActiveImagesBack" + segment.index
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                            size: 30
                            icon: segment.modelData.active ? "icons/check" : ""
                            opacity: segment.modelData.active ? 1 : 0.55
                        }
                    }
                }
            }
            Row {
                id: rows
                objectName: "battlePassTaskUI1"
                anchors { left: parent.left; right: parent.right; top: segments.bottom; topMargin: 8; margins: 12 }
                spacing: 4
                Repeater {
                    model: view.self.tasks
                    delegate: Panel {
                        id: task
                        required property var modelData
                        required property int index
                        objectName: "Task" + task.index
                        width: (rows.width - 4 * rows.spacing) / 5
                        height: 170
                        selected: task.modelData.done
                        Label {
                            objectName: "TaskTargetTexts" + task.index
                            anchors { top: parent.top; topMargin: 6; horizontalCenter: parent.horizontalCenter }
                            width: parent.width - 8
                            centered: true
                            size: Theme.small
                            color: Theme.gold
                            direction: Label.LeftToRight
                            text: "" + task.modelData.target
                        }
                        Picture {
                            objectName: "taskImage"
                            anchors.centerIn: parent
                            width: parent.width - 8
                            height: width
                            name: task.modelData.picture
                            opacity: task.modelData.done ? 0.5 : 1
                        }
                        Label {
                            objectName: "amountText"
                            anchors { bottom: parent.bottom; bottomMargin: 8; horizontalCenter: parent.horizontalCenter }
                            width: parent.width - 8
                            centered: true
                            size: Theme.small
                            color: Theme.text
                            text: Tr.of(task.modelData.amount)
                        }
                        Picture {
                            objectName: task.modelData.done ? "doneImage" : "lockImage"
                            anchors { right: parent.right; top: parent.top; margins: 4 }
                            width: 18
                            height: 18
                            name: task.modelData.done ? "icons/check" : "icons/lock"
                        }
                    }
                }
            }
        }

        Label {
            objectName: "Rule"
            width: parent.width
            wrap: true
            centered: true
            size: Theme.small
            color: Theme.quiet
            text: Tr.text("Challenge-Rule")
        }
    }
}
