import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// A card of the login screen with a heading, a line of explanation and what it holds in a column.
Panel {
    default property alias content: column.data
    property alias icon: emblem.name
    property alias title: heading.text
    property alias message: explanation.text

    x: (parent.width - width) / 2
    y: 50
    width: parent.width - 2 * Theme.margin
    height: column.y + column.height + 24
    radius: 24

    Well {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
        width: 68
        height: width
        color: Theme.panelBottom
        border { width: 2; color: Theme.gold }

        Picture { id: emblem; anchors { fill: parent; margins: 13 } }
    }
    Column {
        id: column
        x: 22
        y: 44
        width: parent.width - 2 * x
        spacing: 13

        Label { id: heading; width: parent.width; size: Theme.title; centered: true }
        Label {
            id: explanation
            width: parent.width
            visible: text !== ""
            size: Theme.small
            color: Theme.quiet
            wrap: true
            centered: true
        }
    }
}
