import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.MatchUi

Item {
    id: view

    required property TestingButtons self

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Device.safeTop + 12
        spacing: Theme.gap

        IconButton {
            objectName: "TestingWin"
            tone: Theme.green
            icon: "icons/light/trophy"
            onClicked: view.self.EndMatch(true)
        }
        IconButton {
            objectName: "TestingLose"
            tone: Theme.ruby
            icon: "icons/light/block"
            onClicked: view.self.EndMatch(false)
        }
    }
}
