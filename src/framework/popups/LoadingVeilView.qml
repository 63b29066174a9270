import QtQuick
import Pelmora.Framework

Item {
    id: view

    required property LoadingVeil self

    Shade { strength: view.self.backgroundAlpha }

    Spinner {
        objectName: "LoadingPanel"
        anchors.centerIn: parent
        size: 84
    }
}
