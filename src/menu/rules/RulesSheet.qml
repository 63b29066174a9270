import QtQuick
import Pelmora.Framework

// One of several sheets in the same place, which fade into each other.
ScrollColumn {
    property bool current: false

    anchors.fill: parent
    visible: opacity > 0
    enabled: current
    opacity: current ? 1 : 0

    Behavior on opacity {
        NumberAnimation {
            duration: Theme.smooth
            easing { type: Easing.BezierSpline; bezierCurve: Curves.standardEaseIn }
        }
    }
}
