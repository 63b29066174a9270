import QtQuick
import Pelmora.Economy
import Pelmora.Framework

Item {
    id: view

    required property StatusIcon self

    HsvPicture {
        objectName: "icon"
        anchors.centerIn: parent
        width: Math.min(view.width, view.height, 128)
        height: width
        name: view.self.icon
        effect: view.self.effect
    }
}
