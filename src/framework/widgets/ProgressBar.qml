import QtQuick
import Pelmora.Framework

// A track that fills from the reading side as `value` goes from 0 to 1.
Well {
    id: bar

    property real value: 0
    property Tone tone: Theme.teal
    property alias text: caption.text
    readonly property Tone shown: enabled ? tone : Theme.stone

    implicitWidth: 200
    implicitHeight: text === "" ? 16 : 24

    Rectangle {
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 2 }
        width: Math.max(height, (bar.width - 4) * Math.min(1, bar.value))
        visible: bar.value > 0
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: bar.shown.top }
            GradientStop { position: 1; color: bar.shown.bottom }
        }

        Rectangle {
            x: parent.radius * 0.7
            y: parent.height * 0.14
            width: parent.width - 2 * x
            height: parent.height * 0.22
            radius: height / 2
            color: Qt.rgba(1, 1, 1, 0.12 + bar.shown.gloss)
        }
    }

    Label {
        id: caption
        anchors { fill: parent; leftMargin: 6; rightMargin: 6 }
        size: Math.max(10, Math.min(Theme.small, bar.height - 8))
        centered: true
        direction: Label.Content
        shadow: Theme.dim
    }
}
