import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// A ring of brass beads chasing round a star. It only turns while it can be seen.
Item {
    id: spinner

    property real size: 56

    implicitWidth: size
    implicitHeight: size

    Picture {
        anchors.fill: parent
        name: "widgets/spinner"

        NumberAnimation on rotation {
            running: spinner.Sight.seen
            from: 0
            to: 360
            duration: 1100
            loops: Animation.Infinite
        }
    }

    Picture {
        anchors { fill: parent; margins: spinner.width * 0.31 }
        name: "widgets/rosette"
    }
}
