import QtQuick
import Pelmora.Framework

// The thin bar at the far edge of a list that shows where in it the player is.
Rectangle {
    required property Flickable view

    parent: view
    anchors { right: parent.right; rightMargin: 1 }
    y: Math.max(0, Math.min(view.height - height, view.visibleArea.yPosition * view.height))
    width: 4
    height: Math.max(28, view.visibleArea.heightRatio * view.height)
    radius: 2
    color: Theme.gold
    visible: view.visibleArea.heightRatio < 0.999 && view.contentHeight > 0
    opacity: view.moving ? 0.7 : 0
    Behavior on opacity { NumberAnimation { duration: Theme.smooth } }
}
