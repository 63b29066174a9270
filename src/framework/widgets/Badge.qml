import QtQuick
import Pelmora.Framework

// A red count, or only a dot, for the corner of a control. It hides while there is nothing to tell.
Rectangle {
    id: badge

    property int count: 0
    property bool dot: false
    property string text: count > 99 ? "99+" : count > 0 ? count : ""

    visible: dot || text !== ""
    implicitWidth: Math.max(implicitHeight, number.implicitWidth + 12)
    implicitHeight: text === "" ? 16 : 23
    radius: height / 2
    border { width: 1.5; color: Theme.text; pixelAligned: false }
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.lighter(Theme.alert, 1.12) }
        GradientStop { position: 1; color: Qt.darker(Theme.alert, 1.25) }
    }

    Label {
        id: number
        anchors { centerIn: parent; alignWhenCentered: false }
        text: badge.text
        size: Theme.tiny
        direction: Label.LeftToRight
    }
}
