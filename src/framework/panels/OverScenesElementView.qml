import QtQuick
import Pelmora.Engine
import Pelmora.Framework

Mirrored {
    id: view

    required property OverScenesElement self

    Blocker {}

    // The app opens from the dark, not from a half-built scene.
    Rectangle {
        anchors.fill: parent
        visible: !view.self.doneStartAnimation
        color: Theme.groundBottom
    }

    Item {
        objectName: "BackgroundHolder"
        anchors.fill: parent
        opacity: view.self.backgroundAlpha

        Ground { anchors.fill: parent }

        TitleArt {
            objectName: "Logo"
            anchors.fill: parent
            visible: !view.self.splashShown
            logoOpacity: view.self.logoAlpha
        }

        Item {
            objectName: "EventBackground"
            anchors.fill: parent
            visible: view.self.splashShown

            TextureView { anchors.fill: parent; image: view.self.customSplashSprite }
            TextureView { anchors.fill: parent; image: view.self.bundleSplash }
        }

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: view.height * (Device.landscape ? 0.7 : 0.69)
            width: Math.min(320, view.width - 2 * Theme.margin)
            spacing: 6

            Item {
                width: parent.width
                height: 60

                Spinner {
                    objectName: "LoadingRevolver"
                    anchors.centerIn: parent
                    visible: view.self.spinning
                }

                ProgressBar {
                    objectName: "LoadingSlider"
                    anchors.centerIn: parent
                    width: parent.width
                    height: 28
                    visible: view.self.progressShown
                    value: view.self.sliderValue
                    text: view.self.sliderText
                }
            }

            Label {
                objectName: "LoadingText"
                width: parent.width
                visible: text !== ""
                opacity: view.self.textAlpha
                text: view.self.text
                wrap: true
                centered: true
                shadow: Theme.dim
            }
        }

        Label {
            objectName: "VersionText"
            anchors { bottom: parent.bottom; bottomMargin: 12 + Device.safeBottom }
            width: parent.width
            visible: view.self.versionShown
            text: view.self.versionText
            markup: true
            centered: true
            direction: Label.LeftToRight
            color: Theme.quiet
            opacity: 0.75
        }
    }
}
