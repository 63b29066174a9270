import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// A word to the player, in the strip that the table leaves free. It grows upwards with its text.
Well {
    id: strip

    required property rect area
    property alias text: message.text
    property string icon
    property alias size: message.size
    property alias centered: message.centered

    x: area.x
    y: area.y + area.height - height
    width: area.width
    height: Math.max(area.height, message.height + 14)
    radius: Math.min(23, height / 2)
    color: "#f012050f"

    Mirrored {
        anchors.fill: parent

        Picture {
            id: picture

            anchors.left: parent.left
            anchors.leftMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            width: strip.icon ? 28 : 0
            height: 38
            name: strip.icon
        }
        Label {
            id: message

            anchors.left: picture.right
            anchors.right: parent.right
            anchors.leftMargin: strip.icon ? 10 : 0
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            wrap: true
            centered: true
        }
    }
}
