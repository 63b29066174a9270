import QtQuick
import Pelmora.App
import Pelmora.Engine
import Pelmora.Framework

Rectangle {
    id: view

    required property SplashScreen self

    color: "black"

    Item {
        id: film
        anchors.centerIn: parent

        Picture {
            anchors.centerIn: parent
            width: Math.min(view.width, view.height)
            height: width
            opacity: 0.35
            name: "backgrounds/rays"

            NumberAnimation on rotation { from: 0; to: 45; duration: 3000 }
        }

        Picture {
            anchors.centerIn: parent
            name: Tr.pick("brand/logo_en", "brand/logo_ar")
        }

        NumberAnimation on opacity { from: 0; to: 1; duration: 600 }
        NumberAnimation on scale { from: 0.6; to: 1; duration: 900; easing.type: Easing.OutBack }
    }

    Spinner {
        objectName: "loading"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: 90 }
        visible: view.self.loading
    }

    MouseArea {
        anchors.fill: parent
        onPressed: view.self.Skip()
    }
}
