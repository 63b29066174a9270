import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// A guild's level in the frame and badge of its band; below the second band, the plain border.
Item {
    id: mark

    property int level
    property string frame
    property string badge
    property bool levelOne: false
    property bool shine: false
    property real size: 120

    width: size
    height: size

    Picture {
        visible: mark.shine
        anchors.centerIn: parent
        width: mark.size * 1.5
        height: width
        name: "chat/level_shine"
    }
    Picture {
        anchors.fill: parent
        name: mark.levelOne || mark.frame === "" ? "chat/level_one" : mark.frame
    }
    Picture {
        visible: !mark.levelOne && mark.badge !== ""
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -mark.size * 0.08 }
        width: mark.size * 0.42
        height: width
        name: mark.badge
    }
    Label {
        anchors.centerIn: parent
        text: mark.level
        size: Math.round(mark.size * 0.3)
        color: Theme.text
        shadow: Theme.shadow
    }
}
