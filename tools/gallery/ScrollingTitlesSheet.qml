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
                fadeColor: Theme.panelBottom
                text: Tr.text("Link-Guest-Message")
            }
        }
    }
}
