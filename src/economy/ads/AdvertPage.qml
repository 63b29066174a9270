import QtQuick
import Pelmora.Engine
import Pelmora.Kits
import Pelmora.Framework

// The stand-in for a full-screen advert: it can be skipped, or watched to its end.
Rectangle {
    id: page

    required property DesktopAds ads
    readonly property bool finished: ads.progress === 1

    objectName: "Advert"
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.violet.bottom }
        GradientStop { position: 1; color: Theme.groundBottom }
    }

    Blocker {}
    Lattice { anchors.fill: parent; strength: 0.06 }

    Tag {
        anchors { left: parent.left; leftMargin: Theme.margin; verticalCenter: skip.verticalCenter }
        text: Tr.text("Ad-Label")
    }
    SlabButton {
        id: skip

        objectName: "AdSkip"
        anchors { right: parent.right; top: parent.top; margins: Theme.margin }
        anchors.topMargin: Theme.margin + Device.safeTop
        visible: !page.finished
        compact: true
        tone: Theme.plum
        text: Tr.text("Ad-Skip")
        onClicked: page.ads.Close()
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(340, page.width - 2 * Theme.margin)
        spacing: Theme.margin

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 150
            height: 150
            name: "gifts/coffee"
            rotation: 5 * Math.sin(page.ads.progress * 4 * Math.PI)

            Picture {
                anchors.centerIn: parent
                z: -1
                width: 380
                height: 380
                name: "backgrounds/rays"
                opacity: 0.5
                rotation: 60 * page.ads.progress
            }
        }
        Label {
            width: parent.width
            size: Theme.title
            centered: true
            text: Tr.text("Ad-Placeholder")
        }
        Label {
            width: parent.width
            wrap: true
            centered: true
            color: Theme.quiet
            text: Tr.text(page.ads.rewarded ? "Ad-Rewarded-Hint" : "Ad-Interstitial-Hint")
        }
        Item {
            width: parent.width
            height: Theme.buttonHeight

            ProgressBar {
                anchors.centerIn: parent
                width: parent.width
                visible: !page.finished
                value: page.ads.progress
            }
            SlabButton {
                objectName: "AdFinish"
                width: parent.width
                visible: page.finished
                text: Tr.text(page.ads.rewarded ? "Ad-Collect" : "Continue")
                onClicked: page.ads.Close()
            }
        }
    }
}
