import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// A brass rule that fades at both ends, with a star or a heading in its middle.
Item {
    id: divider

    property alias text: heading.text
    property alias size: heading.size
    readonly property real middle: text === "" ? 0 : heading.width + 40

    implicitWidth: 240
    implicitHeight: text === "" ? 14 : Math.round(size * 1.9)

    component Arm: Item {
        id: arm

        property bool starred

        Rectangle {
            y: (arm.height - height) / 2
            width: arm.width
            height: 1.5
            antialiasing: true
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.alpha(Theme.gold, 0) }
                GradientStop { position: 1; color: Qt.alpha(Theme.gold, 0.7) }
            }
        }

        Picture {
            x: arm.width - width / 2
            y: (arm.height - height) / 2
            visible: arm.starred
            name: "widgets/star"
        }
    }

    Arm {
        width: (divider.width - divider.middle) / 2
        height: divider.height
        starred: divider.text !== ""
    }

    Arm {
        x: divider.width - width
        width: (divider.width - divider.middle) / 2
        height: divider.height
        rotation: 180
        starred: true
    }

    Label {
        id: heading
        anchors.centerIn: parent
        width: Math.min(implicitWidth, divider.width - 80)
        color: Theme.gold
    }
}
