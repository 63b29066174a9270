import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social

Item {
    id: view

    required property ThreadsDeveloperEntry self

    IconButton {
        objectName: "ThreadsDeveloperEntry"
        anchors { right: parent.right; rightMargin: 12; bottom: parent.bottom; bottomMargin: Device.safeBottom + 8 }
        tone: Theme.violet
        icon: "icons/light/chat"
        onClicked: view.self.Open()
    }
}
