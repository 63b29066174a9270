import QtQuick
import Pelmora.Framework

Item {
    id: view

    required property ButtonMask self

    Blocker {}

    Rectangle {
        anchors.fill: parent
        color: Theme.dim
        opacity: view.self.overlayAlpha
    }

    BridgeButton {
        objectName: "BridgeButton"
        targetButton: view.self.targetButton as Pressable
        onClicked: view.self.Tap()
    }
}
