import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Menu

// Lies over a locked button of the home screen, and says when it opens.
Rectangle {
    id: lock

    required property HomeButton button
    // The start of its items' names.
    property string name
    // The padlock beside the text instead of over it.
    readonly property bool low: height < 76

    objectName: name + "LockBackground"
    anchors.fill: parent
    radius: Theme.radius
    visible: !!button && button.unlockText !== ""
    color: Qt.alpha(Theme.groundBottom, 0.72)

    Picture {
        id: padlock

        anchors {
            left: parent.left; leftMargin: lock.low ? 12 : (lock.width - width) / 2
            top: parent.top
            topMargin: (lock.height - height - (lock.low ? 0 : text.implicitHeight + 4)) / 2
        }
        width: lock.height > 120 ? 44 : 28
        height: width
        name: "icons/lock"
    }

    Label {
        id: text

        objectName: lock.name + "UnlockText"
        anchors {
            left: parent.left; leftMargin: lock.low ? 44 : 6; right: parent.right; rightMargin: 6
            top: parent.top
            topMargin: lock.low ? (lock.height - height) / 2 : padlock.y + padlock.height + 4
        }
        text: lock.button ? Tr.format(Tr.text(lock.button.unlockText), lock.button.unlockLevel) : ""
        size: lock.width > 180 && !lock.low ? Theme.small : Theme.tiny
        wrap: true
        centered: true
    }
}
