pragma ComponentBehavior: Bound

import QtQuick
import Pelmora.Economy
import Pelmora.Engine
import Pelmora.Framework

// The view of a GenericRewardItem.
Item {
    id: view

    required property GenericRewardItem tile

    implicitWidth: 104
    implicitHeight: 136

    Panel {
        objectName: "Holder"
        anchors.fill: parent
        visible: view.tile.holderActive

        Rectangle {
            objectName: "ShardBorderImage"
            anchors { fill: icon; margins: -3 }
            radius: Theme.smallRadius
            color: "transparent"
            border { width: 2; color: view.tile.shardBorder }
        }
        Picture {
            id: icon

            objectName: "Icon"
            anchors { top: parent.top; topMargin: 10; horizontalCenter: parent.horizontalCenter }
            width: view.width * 0.66
            height: width
            name: view.tile.icon
            visible: Qt.colorEqual(view.tile.tint, "white")
        }
        TintedSprite {
            anchors.centerIn: icon
            visible: !icon.visible
            picture: view.tile.icon
            tint: view.tile.tint
            zoom: icon.width / Math.max(1, icon.naturalWidth)
        }
        FrameGemsHolderScript {
            anchors { horizontalCenter: icon.horizontalCenter; bottom: icon.bottom }
            level: view.tile.frameLevel
        }
        Column {
            objectName: view.tile.longAmount ? "LongAmount" : "Amount"
            anchors { centerIn: parent; verticalCenterOffset: (icon.y + icon.height) / 2 }

            Repeater {
                model: view.tile.amount.split("\n")

                Label {
                    required property string modelData

                    width: view.width - 10
                    text: modelData.replace(/\+[\d.]+[kmb]?/, signed => Tr.ltr(signed))
                    size: view.tile.longAmount ? Theme.small : Theme.title
                    centered: true
                    shadow: Theme.dim
                }
            }
        }
        IconButton {
            objectName: "InfoButton"
            anchors { right: parent.right; top: parent.top; margins: -4 }
            visible: view.tile.previewId !== ""
            size: 28
            icon: "icons/info"
            onClicked: view.tile.ShowInfo()
        }
    }
}
