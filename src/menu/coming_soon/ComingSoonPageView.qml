import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Menu

MenuPage {
    id: view

    required property ComingSoonPage self
    // Of the scene: its size, and the middle of the sign on which the words go.
    readonly property size scene: Qt.size(360, 440)
    readonly property real signY: 385

    Item {
        id: room

        // Within the room that the two bars leave.
        readonly property real zoom: Math.min(1.2,
                                              (parent.width - 2 * Theme.margin) / view.scene.width,
                                              (parent.height - 2 * Theme.margin) / view.scene.height)

        anchors.centerIn: parent
        width: view.scene.width * zoom
        height: view.scene.height * zoom

        Picture {
            anchors.fill: parent
            name: "coming_soon/" + view.self.picture.split("/").pop()
        }

        Label {
            objectName: "ComingSoon"
            anchors.horizontalCenter: parent.horizontalCenter
            y: view.signY * room.zoom - height / 2
            width: 200 * room.zoom
            text: Tr.text("Coming-Soon")
            size: Math.round(Theme.title * room.zoom)
            centered: true
            fit: true
            color: Theme.gold
            shadow: "#5a2a0c"
        }
    }
}
