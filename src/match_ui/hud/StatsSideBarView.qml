pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.MatchUi

Mirrored {
    id: view

    required property StatsSideBar self

    Panel {
        id: bar

        objectName: "StatsBar"
        anchors.left: parent.left
        anchors.leftMargin: view.self.anchoredX - width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 200
        height: rows.height + 2 * Theme.gap
        selected: true

        Blocker {}
        Column {
            id: rows

            anchors.centerIn: parent
            width: parent.width - 28

            Repeater {
                model: [["cards", "Stats-Cards"], ["swords", "Stats-Kills"],
                        ["friends", "Stats-Friendly-Kills"], ["exchange", "Stats-Swaps"],
                        ["trash", "Stats-Burns"]]

                Row {
                    id: row

                    required property var modelData
                    required property int index

                    spacing: 8

                    Picture { width: 26; height: 40; name: "icons/" + row.modelData[0] }
                    Label { width: rows.width - 70; height: 40; size: Theme.small; text: Tr.text(row.modelData[1]) }
                    Label {
                        objectName: row.modelData[1]
                        width: 28
                        height: 40
                        centered: true
                        color: Theme.gold
                        text: view.self.figures[row.index] ?? 0
                    }
                }
            }
        }
    }

    IconButton {
        objectName: "toggleButton"
        anchors.left: bar.right
        anchors.leftMargin: 6
        anchors.top: bar.top
        enabled: !Device.landscape
        icon: "icons/stats"
        onClicked: view.self.Toggle()
    }
}
