import QtQuick
import QtQuick.Shapes
import Pelmora.Framework

// The time left to answer an invitation, as a ring around a picture that empties clockwise.
Item {
    id: ring

    // From 1 down to 0.
    property real fill: 1

    Shape {
        anchors.centerIn: parent

        ShapePath {
            strokeColor: Theme.shadow
            strokeWidth: 6
            fillColor: "transparent"

            PathAngleArc { radiusX: ring.width / 2 - 3; radiusY: radiusX; startAngle: 0; sweepAngle: 360 }
        }
        ShapePath {
            strokeColor: ring.fill < 0.25 ? Theme.alert : Theme.gold
            strokeWidth: 6
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                radiusX: ring.width / 2 - 3
                radiusY: radiusX
                startAngle: -90
                // In whole steps, so that the ring is not redrawn every frame.
                sweepAngle: 3 * Math.ceil(120 * Math.max(0, ring.fill))
            }
        }
    }
}
