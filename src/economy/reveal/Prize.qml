import QtQuick
import Pelmora.Economy
import Pelmora.Engine
import Pelmora.Framework

// A tile of the reveal, which pops up in a burst of stars.
Item {
    id: prize

    required property RevealTile item
    property real size: 124
    readonly property bool revealed: item?.revealed ?? false

    width: size
    height: size + (amount.text === "" ? 0 : 44)

    ParticleView { anchors.centerIn: image; visible: prize.revealed; effect: "reveal/burst" }
    Picture {
        id: image

        width: prize.size
        height: width
        visible: prize.revealed
        name: prize.item?.image ?? ""

        NumberAnimation on scale {
            running: prize.revealed
            from: 0; to: 1; duration: 420; easing { type: Easing.OutBack; overshoot: 2.4 }
        }
        FrameGemsHolderScript {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            size: prize.size / 6
            level: prize.item?.frameLevel ?? 0
        }
    }
    Well {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: Math.max(72, amount.implicitWidth + 28)
        height: 40
        visible: prize.revealed && amount.text !== ""

        Label {
            id: amount

            objectName: "PrizeAmount"
            anchors.centerIn: parent
            text: prize.item?.amount ?? ""
            size: Theme.title
            direction: Label.LeftToRight
        }
    }
}
