import QtQuick
import Pelmora.Framework

// A raised plum surface that groups things. `selected` gives it a brass edge.
Item {
    id: panel

    property real radius: Theme.radius
    property bool selected: false
    property color topColor: selected ? Theme.plum.top : Theme.panelTop
    property color bottomColor: selected ? Theme.plum.bottom : Theme.panelBottom
    // Keeps the edge whole where a list clips its rows.
    readonly property real inset: 1

    implicitHeight: 72

    Rectangle {
        anchors { fill: parent; topMargin: 3; bottomMargin: -3 }
        radius: panel.radius
        color: Theme.shadow
    }

    Rectangle {
        anchors { fill: parent; margins: panel.inset }
        radius: panel.radius
        gradient: Gradient {
            GradientStop { position: 0; color: panel.topColor }
            GradientStop { position: 1; color: panel.bottomColor }
        }
    }

    Rectangle {
        anchors { fill: parent; margins: panel.inset }
        radius: panel.radius
        color: "transparent"
        border {
            width: panel.selected ? 2.4 : 1.2
            color: panel.selected ? Theme.gold : Theme.hairline
            pixelAligned: false
        }
    }
}
