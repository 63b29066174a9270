import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Menu

// The mission banner: the statistic counted, its bar and count, and the reward it has earned.
Mirrored {
    id: view

    required property MissionProgressPopup self

    Panel {
        id: banner
        objectName: "MissionProgressPopup"
        x: (view.width - width) / 2 + view.self.posX
        y: Device.safeTop - view.self.posY + 10
        width: view.self.sizeW
        height: view.self.sizeH
        selected: true
        clip: true

        Pressable {
            anchors.fill: parent
            shrinks: false
            onClicked: view.self.Tap()
        }

        Item {
            id: reward
            objectName: "rewardHolder"
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            width: 72
            height: 80
            scale: view.self.rewardScale

            Picture {
                anchors { top: parent.top; horizontalCenter: parent.horizontalCenter }
                width: 52
                height: 52
                visible: view.self.iconPicture !== ""
                name: view.self.iconPicture
            }
            RemotePicture {
                anchors { top: parent.top; horizontalCenter: parent.horizontalCenter }
                width: 52
                height: 52
                visible: view.self.iconPicture === ""
                url: view.self.iconUrl
                storagePath: view.self.iconStoragePath
            }
            Label {
                objectName: "rewardValue"
                anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                color: Theme.gold
                direction: Label.LeftToRight
                text: view.self.rewardValue
            }
        }

        Column {
            anchors {
                left: parent.left; leftMargin: Theme.margin
                right: reward.left; rightMargin: Theme.gap
                verticalCenter: parent.verticalCenter
            }
            spacing: 6
            opacity: banner.width > 300 ? 1 : 0

            Label {
                objectName: "statName"
                width: parent.width
                direction: Label.Content
                text: view.self.statName
            }
            ProgressBar {
                objectName: "progressSlider"
                width: parent.width
                value: view.self.progressSlider
            }
            Label {
                objectName: "progressText"
                width: parent.width
                size: Theme.small
                color: Theme.quiet
                direction: Label.LeftToRight
                text: view.self.progressText
            }
        }
    }
}
