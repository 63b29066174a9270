import QtQuick
import Pelmora.Engine
import Pelmora.Framework

Mirrored {
    id: view

    required property FeedbackManager self

    component Toast: Slab {
        id: slab

        required property FeedbackToast toast
        readonly property string text: toast.text

        x: (parent.width - width) / 2
        // It comes to rest under the header, so that the screen's title still reads.
        y: -height - 4 + toast.slide * (height + 4 + Device.safeTop + Theme.headerHeight + 8)
        width: Math.min(Theme.popupWidth, parent.width - 2 * Theme.margin)
        height: Math.max(68, words.height + 28)
        visible: toast.up
        radius: 20

        Rectangle {
            id: disc
            anchors { left: parent.left; leftMargin: 11; verticalCenter: parent.verticalCenter }
            width: 42
            height: 42
            radius: 21
            color: Qt.alpha(slab.tone.lip, 0.55)

            Picture {
                anchors { fill: parent; margins: 8 }
                name: slab.toast.icon
            }
        }

        Label {
            id: words
            anchors {
                left: disc.right; leftMargin: 12; right: parent.right; rightMargin: 14
                verticalCenter: parent.verticalCenter
            }
            text: slab.text
            wrap: true
            maxLines: 4
            shadow: slab.tone.textShadow
        }
    }

    Toast {
        objectName: "SuccessPopUp"
        z: view.self.faliureOnTop ? 0 : 1
        toast: view.self.successPopUp
        // Deeper than the green of buttons, so that a whole sentence reads well on it.
        tone: Tone { top: "#3fbf68"; bottom: "#1c8a40"; lip: "#0f5226" }
    }

    Toast {
        objectName: "FaliurePopUp"
        toast: view.self.faliurePopUp
        tone: Theme.ruby
    }

    Well {
        objectName: "SimpleInfoMessage"
        anchors.horizontalCenter: parent.horizontalCenter
        y: view.height * 0.78 - height / 2
        width: info.width + 44
        height: info.height + 26
        visible: info.text !== ""
        radius: 24
        color: Qt.alpha(Theme.groundBottom, 0.95)
        border.color: Qt.alpha(Theme.gold, 0.7)

        Label {
            id: info
            anchors.centerIn: parent
            width: Math.min(implicitWidth, Theme.popupWidth - 44)
            text: view.self.simpleInfoMessage
            wrap: true
            maxLines: 6
            centered: true
        }
    }
}
