import QtQuick
import Pelmora.Engine
import Pelmora.Framework

// A reward of the track: locked until its level is reached, then claimable, then claimed.
Panel {
    id: cell

    property var slot: ({})
    property bool premium: false
    readonly property string state_: cell.slot.state ?? "none"

    signal claim
    signal info

    selected: premium && state_ === "claimable"
    opacity: state_ === "none" ? 0.35 : 1

    Picture {
        id: picture
        objectName: "RewardHolder"
        anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
        width: 56
        height: 56
        visible: (cell.slot.picture ?? "") !== ""
        name: cell.slot.picture ?? ""
        opacity: cell.state_ === "claimed" ? 0.5 : 1
    }
    Column {
        // Centred, it passes under the lock or the tick in the corner, which come without a button.
        anchors { left: picture.right; leftMargin: 6; right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
        spacing: 4
        Label {
            objectName: "Amount"
            width: parent.width
            text: cell.slot.amount ?? ""
            size: Theme.body
            color: cell.premium ? Theme.gold : Theme.text
            opacity: cell.state_ === "claimed" ? 0.5 : 1
        }
        SlabButton {
            objectName: "ClaimButton"
            visible: cell.state_ === "claimable"
            compact: true
            tone: cell.premium ? Theme.brass : Theme.green
            text: Tr.text("Season-Claim")
            onClicked: cell.claim()
        }
    }
    Picture {
        objectName: cell.state_ === "claimed" ? "Done" : "Lock"
        anchors { right: parent.right; top: parent.top; margins: 6 }
        width: 22
        height: 22
        visible: cell.state_ === "claimed" || cell.state_ === "locked"
        name: cell.state_ === "claimed" ? "icons/check" : "icons/lock"
    }
    IconButton {
        objectName: "InfoButton"
        // On the picture's lower corner, where it leaves the claim button free.
        anchors { left: picture.left; bottom: picture.bottom; leftMargin: -4; bottomMargin: -8 }
        size: 30
        visible: cell.slot.info === true
        icon: "icons/info"
        onClicked: cell.info()
    }
}
