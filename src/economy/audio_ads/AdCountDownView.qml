import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Economy

// A dark veil with a brass medallion that counts down to an advert.
Mirrored {
    id: view

    required property AdCountDown self

    Shade {}
    Blocker {}

    Item {
        anchors.centerIn: parent
        width: 150
        height: 150

        Picture { anchors.fill: parent; name: "audio_ads/jingle" }
        Rectangle {
            anchors.centerIn: parent
            width: 78
            height: 78
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.brass.top }
                GradientStop { position: 1; color: Theme.brass.bottom }
            }
            border { width: 3; color: Theme.brass.lip }

            Label {
                id: counter

                objectName: "Counter"
                anchors.centerIn: parent
                size: 44
                color: Theme.brass.text
                text: view.self.Counter
                onTextChanged: beat.restart()

                NumberAnimation on scale {
                    id: beat

                    from: 1.35
                    to: 1
                    duration: 250
                    easing.type: Easing.OutBack
                }
            }
        }
    }
}
