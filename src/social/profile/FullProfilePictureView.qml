import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Social

// The picture on a dark veil, framed in brass, with its close button.
Item {
    id: view

    required property FullProfilePicture self

    Rectangle {
        anchors.fill: parent
        color: "#d90a0106"
        opacity: 1 - view.self.offset
    }

    Item {
        id: holder

        objectName: "Holder"
        width: Math.min(parent.width - 2 * Theme.margin, 520)
        height: width + 84
        anchors.centerIn: parent
        transform: Translate { y: view.self.offset * holder.height }

        Panel {
            anchors.fill: parent
            selected: true
        }
        Picture {
            objectName: "Picture"
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            height: width
            visible: view.self.builtInPicture !== ""
            name: view.self.builtInPicture
        }
        TextureView {
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            height: width
            visible: view.self.builtInPicture === ""
            crop: true
            radius: Theme.smallRadius
            image: view.self.picture
        }
        SlabButton {
            objectName: "CloseButton"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
            width: 180
            compact: true
            tone: Theme.plum
            text: Tr.text("Close")
            onClicked: view.self.Close()
        }
    }
}
