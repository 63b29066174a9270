import QtQuick
import Pelmora.Framework

// A word on a coloured pill: "New", "-30%", "Owner".
Rectangle {
    id: tag

    property alias text: caption.text
    property alias size: caption.size
    property alias direction: caption.direction
    property Tone tone: Theme.ruby

    implicitWidth: caption.implicitWidth + 20
    implicitHeight: Math.round(size * 1.75)
    radius: height / 2
    border { width: 1; color: Qt.lighter(tone.top, 1.2); pixelAligned: false }
    gradient: Gradient {
        GradientStop { position: 0; color: tag.tone.top }
        GradientStop { position: 1; color: tag.tone.bottom }
    }

    Label {
        id: caption
        anchors { fill: parent; leftMargin: 6; rightMargin: 6 }
        size: Theme.small
        centered: true
        color: tag.tone.text
        shadow: tag.tone.textShadow
    }
}
