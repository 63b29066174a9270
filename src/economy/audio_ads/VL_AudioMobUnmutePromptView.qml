import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Economy

// A card under the top of the screen that asks for the sound to be turned up.
Mirrored {
    id: view

    required property VL_AudioMobUnmutePrompt self

    Panel {
        objectName: "AudioAdUnmutePrompt"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
        anchors.topMargin: Theme.margin + Device.safeTop + 92
        height: body.implicitHeight + 2 * Theme.margin
        selected: true

        Blocker {}

        Picture {
            id: speaker

            anchors { left: parent.left; leftMargin: Theme.margin; verticalCenter: parent.verticalCenter }
            width: 64
            height: 64
            name: view.self.muted ? "audio_ads/speaker_muted" : "audio_ads/speaker"
        }

        Column {
            id: body

            anchors {
                left: speaker.right; right: close.left; leftMargin: Theme.gap
                rightMargin: Theme.gap; verticalCenter: parent.verticalCenter
            }
            spacing: Theme.gap

            Label {
                objectName: "promptText"
                width: parent.width
                wrap: true
                text: view.self.promptText
            }
            SlabButton {
                objectName: "increaseVolumeButton"
                visible: view.self.increaseVolumeButton
                compact: true
                tone: Theme.teal
                icon: "icons/sound"
                text: Tr.text("Audio-Ad-Raise-Volume")
                onClicked: view.self.IncreaseVolume()
            }
        }

        IconButton {
            id: close

            objectName: "closeButton"
            anchors { right: parent.right; top: parent.top; margins: 6 }
            visible: view.self.closeButton
            width: visible ? size : 0
            bare: true
            icon: "icons/light/close"
            onClicked: view.self.Close()
        }
    }
}
