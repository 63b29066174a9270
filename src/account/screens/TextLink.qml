import QtQuick
import Pelmora.Framework

// A quiet, underlined way out of a form.
Pressable {
    property alias text: caption.text

    implicitWidth: caption.implicitWidth
    implicitHeight: 30

    Label {
        id: caption
        anchors.fill: parent
        size: Theme.small
        color: Theme.quiet
        centered: true
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 3 }
        height: 1
        color: Theme.faint
    }
}
