pragma ComponentBehavior: Bound
import QtQuick
import Pelmora.Engine
import Pelmora.Kits
import Pelmora.Framework
import Pelmora.Economy

// The strip of a playing audio advert: it leaves the game below it to go on.
Mirrored {
    id: view

    required property AudioAdPlaceholder self
    readonly property DesktopAudioAds ads: self.ads

    Panel {
        id: strip

        objectName: "AudioAdStrip"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
        anchors.topMargin: Theme.margin + Device.safeTop
        height: 76
        selected: view.ads.rewarded && !view.ads.failed

        Blocker {}

        Picture {
            id: disc

            anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
            width: 56
            height: 56
            name: "audio_ads/jingle"
            RotationAnimation on rotation {
                running: view.ads.playing && !view.ads.paused
                loops: Animation.Infinite
                from: 0
                to: 360
                duration: 4000
            }
        }

        Column {
            anchors {
                left: disc.right; right: skip.left; margins: Theme.gap
                verticalCenter: parent.verticalCenter
            }
            spacing: 6

            Row {
                width: parent.width
                spacing: Theme.gap

                Tag { id: tag; text: Tr.text("Ad-Label"); tone: Theme.violet }
                Label {
                    objectName: "AudioAdTitle"
                    width: parent.width - tag.width - Theme.gap
                    anchors.verticalCenter: tag.verticalCenter
                    size: Theme.small
                    text: view.ads.failed ? Tr.text("Audio-Ad-Failed")
                        : view.ads.rewarded ? Tr.text("Audio-Ad-Rewarded")
                        : Tr.text("Audio-Ad-Playing")
                }
            }
            ProgressBar {
                width: parent.width
                height: 10
                visible: !view.ads.failed
                tone: view.ads.rewarded ? Theme.brass : Theme.teal
                value: view.ads.progress
            }
        }

        SlabButton {
            id: skip

            objectName: "AudioAdSkip"
            anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
            width: view.ads.rewarded || view.ads.failed ? 0 : implicitWidth
            visible: width > 0
            compact: true
            tone: Theme.plum
            enabled: view.ads.skipIn === 0
            text: view.ads.skipIn > 0 ? Tr.format(Tr.text("Audio-Ad-Skip-In"), view.ads.skipIn)
                                      : Tr.text("Ad-Skip")
            onClicked: view.ads.Skip()
        }
    }
}
