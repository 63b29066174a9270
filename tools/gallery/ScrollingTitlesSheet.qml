import QtQuick
import Pelmora.Framework
import Pelmora.Menu

Mirrored {
    Ground { anchors.fill: parent }

    Panel {
        anchors.centerIn: parent
        width: 300
        height: 110

        Column {
            anchors { fill: parent; margins: Theme.margin }
            spacing: Theme.margin

            TopBarTitle { width: parent.width; text: Tr.text("Home-Chat") }
            TopBarTitle {
                width: parent.width
                // The panel's shade at this height, which runs from its top colour to its bottom one.
                fadeColor: Qt.tint(Theme.panelTop, Qt.alpha(Theme.panelBottom, (y + height / 2 + Theme.margin) / 110))
                text: Tr.text("Link-Guest-Message")
            }
        }
    }
}
