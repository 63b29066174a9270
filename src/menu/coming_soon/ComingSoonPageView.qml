import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Menu

MenuPage {
    id: view

    required property ComingSoonPage self

    Column {
        anchors.centerIn: parent
        spacing: Theme.margin

        Medallion {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 190
            icon: view.self.picture
        }

        Label {
            objectName: "ComingSoon"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Tr.text("Coming-Soon")
            size: Theme.huge
            shadow: Theme.dim
        }
    }
}
