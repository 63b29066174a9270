import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// A box whose lid lifts, letting the coins of a rewarded advert rise out of it.
Item {
    id: box

    property bool open: false
    property real coins: 0

    Picture {
        anchors.centerIn: parent
        width: 460
        height: 460
        name: "backgrounds/rays"
        opacity: box.open ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: 300 } }
    }
    Picture {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 40
        name: box.open ? "boxes/rare_open" : "boxes/rare"
    }
    Picture {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: box.open ? -80 : 40
        opacity: box.open ? 0 : 1
        visible: box.open
        name: "boxes/rare_lid"

        Behavior on anchors.verticalCenterOffset { NumberAnimation { duration: 300 } }
        Behavior on opacity { NumberAnimation { duration: 300 } }
    }
    Amount {
        objectName: "RewardText"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 30 - 140 * scale
        scale: box.open ? 1 : 0
        size: 44
        color: Theme.gold
        text: Tr.ltr("+" + Tr.commas(Math.round(box.coins)))

        Behavior on scale {
            SequentialAnimation {
                PauseAnimation { duration: 150 }
                NumberAnimation { duration: 300; easing.type: Easing.OutQuad }
            }
        }
    }
}
