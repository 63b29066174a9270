pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Framework

// A new player's first look at the modes: one to play, and the others still to be earned.
Item {
    id: choice

    property var modes: []
    readonly property bool wide: width > height

    signal picked(int index)

    Grid {
        anchors.centerIn: parent
        columns: choice.wide ? 3 : 1
        spacing: 20

        Repeater {
            model: choice.modes

            Column {
                id: mode

                required property var modelData
                required property int index
                readonly property bool locked: modelData.lock.length > 0

                width: choice.wide ? Math.min(280, choice.width / 3 - 28)
                                   : Math.min(380, choice.width - 48)
                spacing: 6

                Tile {
                    objectName: mode.index === 0 ? "FirstBasic" : ""
                    width: parent.width
                    height: choice.wide ? 200 : choice.height * (mode.locked ? 0.17 : 0.28)
                    enabled: !mode.locked
                    tone: Theme.ruby
                    icon: mode.locked ? "icons/lock" : mode.modelData.icon
                    text: Tr.of(mode.modelData.text)
                    onClicked: choice.picked(mode.index)
                }
                Label {
                    width: parent.width
                    visible: mode.locked
                    centered: true
                    color: Theme.quiet
                    text: Tr.of(mode.modelData.lock)
                }
            }
        }
    }
}
