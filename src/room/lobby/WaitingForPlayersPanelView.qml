pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Room

PopupLayer {
    id: view

    required property WaitingForPlayersPanel self
    readonly property bool wide: width > height

    panel: self

    Ground { anchors.fill: parent }
    Blocker {}

    Grid {
        id: search

        objectName: "Search"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: view.self.searching ? 0 : view.height
        columns: view.wide ? 2 : 1
        spacing: view.wide ? 60 : 28
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter
        scale: Math.min(1, (view.height - 24) / height)

        Behavior on anchors.verticalCenterOffset {
            NumberAnimation { duration: 250; easing.type: Easing.InQuad }
        }

        Item {
            width: 400
            height: 400

            Picture {
                objectName: "BoardImage"
                anchors.centerIn: parent
                width: 270
                height: 270
                name: view.self.boardImage
            }
            Picture { anchors.fill: parent; name: "lobby/radar_rings" }
            Picture {
                objectName: "SearchRadar"
                anchors.fill: parent
                name: "lobby/radar_sweep"

                RotationAnimation on rotation {
                    running: view.self.searching
                    loops: Animation.Infinite
                    from: 0
                    to: 360
                    duration: 3000
                }
            }
        }

        Column {
            width: 400
            spacing: 24

            Label {
                width: parent.width
                size: Theme.title
                centered: true
                text: Tr.text("Finding-Players")
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter

                Repeater {
                    model: view.self.party

                    PersonBadge {
                        required property var modelData

                        person: modelData
                    }
                }
            }
            ButtonRow {
                id: times

                width: parent.width

                Time {
                    objectName: "EstimatedTime"
                    width: times.share
                    caption: Tr.pick("Estimated waiting time:", "وقت الإنتظار المتوقع:")
                    seconds: view.self.estimatedSeconds
                }
                Time {
                    objectName: "ElpasedTime"
                    width: times.share
                    caption: Tr.pick("Elapsed time:", "الوقت المستغرق:")
                    seconds: Tr.format("{0:00}", view.self.elapsedSeconds)
                }
            }
        }
    }

    TeamReveal {
        anchors.fill: parent
        visible: view.self.seats.length > 0
        seats: view.self.seats
    }

    component Time: Well {
        id: time

        property string caption
        property string seconds

        height: 84
        radius: Theme.radius

        Label {
            x: 8
            y: 12
            width: parent.width - 16
            size: Theme.small
            centered: true
            color: Theme.quiet
            text: time.caption
        }
        Label {
            y: 36
            width: parent.width
            size: Theme.title
            centered: true
            color: Theme.gold
            text: time.seconds + Tr.pick(" Seconds", " ثانية")
        }
    }
}
