import QtQuick
import Pelmora.Framework
import Pelmora.MatchUi

// The four seats of a result panel in one line, partners side by side.
Panel {
    id: teams

    required property ResultPanel panel
    readonly property real share: (width - versus.width - 2 * Theme.gap) / 4

    height: 116

    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 3

        ProfileCard { width: teams.share; profile: teams.panel.profiles[0] }
        ProfileCard { width: teams.share; profile: teams.panel.profiles[2] }
        Label {
            id: versus

            width: 44
            height: 56
            centered: true
            size: Theme.title
            color: Theme.gold
            text: Tr.text("Versus")
        }
        ProfileCard { width: teams.share; profile: teams.panel.profiles[1] }
        ProfileCard { width: teams.share; profile: teams.panel.profiles[3] }
    }
}
