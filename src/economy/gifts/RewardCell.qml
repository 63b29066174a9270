import QtQuick
import Pelmora.Engine
import Pelmora.Framework
import Pelmora.Economy

// One reward cell: the day on top, the picture, and the amount. Today's cell glows; a claimed one
// is dimmed under a tick.
Item {
    id: cell

    required property Pelmora_RewardItem item
    property bool showDay: true
    // The day label's colour on today's cell.
    property color dayTextColor: Theme.gold

    objectName: "RewardItem_" + item.rewardIndex
    visible: item.cellVisible

    Panel {
        id: ground
        anchors { fill: parent; margins: 3 }
        selected: cell.item.readyToClaim
    }

    // Today's ring.
    Rectangle {
        objectName: "ReadyToClaimeObject"
        anchors { fill: ground; margins: -2 }
        visible: cell.item.readyToClaim
        radius: Theme.radius + 2
        color: "transparent"
        border { width: 2; color: Qt.alpha(Theme.gold, 0.8) }
    }

    Label {
        id: day
        objectName: "DayText"
        anchors { left: ground.left; right: ground.right; top: ground.top; topMargin: 6 }
        height: cell.showDay ? 22 : 0
        visible: cell.showDay
        text: cell.item.dayText
        size: Theme.small
        centered: true
        color: cell.item.dayTextColored ? cell.dayTextColor : Theme.quiet
        shadow: Theme.dim
    }

    Picture {
        objectName: "Icon"
        anchors { horizontalCenter: ground.horizontalCenter; top: day.bottom; topMargin: 2 }
        height: Math.max(0, ground.height - day.height - amount.height - 16)
        width: height
        name: cell.item.icon
        opacity: cell.item.claimed ? 0.45 : 1
    }

    Label {
        id: amount
        objectName: "AmountText"
        anchors {
            left: ground.left; right: ground.right; bottom: ground.bottom; bottomMargin: 6
        }
        height: 24
        text: cell.item.amountText
        size: Theme.body
        centered: true
        color: Theme.text
        shadow: Theme.dim
    }

    Picture {
        objectName: "ClaimedObject"
        anchors.centerIn: ground
        width: 40
        height: 40
        visible: cell.item.claimed
        name: "gifts/seven_days_claimed"
    }

    IconButton {
        objectName: "InfoButton"
        anchors { right: ground.right; top: ground.top; margins: 2 }
        width: 28
        height: 28
        visible: cell.item.infoShown
        icon: "icons/info"
        onClicked: cell.item.OpenInfo()
    }
}
