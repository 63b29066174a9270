import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// A moon in the phase of a MoonPhaser: a dark disc, its sunward half lit, and over both an oval
// that is the edge of the shadow.
Item {
    id: moon

    required property MoonPhaser phaser
    property color lit: "#fff1c9"
    property color dark: "#43284f"
    readonly property bool waxing: phaser.currentValue <= 1
    // 1 when new, -1 when full.
    readonly property real edge: Math.cos(phaser.currentValue * Math.PI)

    implicitWidth: 64
    implicitHeight: 64

    Picture {
        objectName: "moonGlow"
        anchors { fill: parent; margins: -moon.width / 2 }
        name: "backgrounds/glow"
        opacity: (1 - moon.edge) * 0.35
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: moon.dark
    }

    Item {
        id: sunward
        objectName: "moonLit"
        x: moon.waxing ? width : 0
        width: moon.width / 2
        height: moon.height
        clip: true

        Rectangle {
            x: -sunward.x
            width: moon.width
            height: moon.height
            radius: width / 2
            color: moon.lit
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: moon.edge > 0 ? moon.dark : moon.lit
        transform: Scale { origin.x: moon.width / 2; xScale: Math.abs(moon.edge) }
    }

    Picture {
        anchors.fill: parent
        name: "widgets/craters"
    }
}
